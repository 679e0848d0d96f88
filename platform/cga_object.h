#pragma once

#include "platform/export.h"
#include "platform/persistence.h"

/// An abstract root among the suite's persistent classes. It has no fields; all that is needed of
/// it here is that its class identifier is registered.
class PLATFORM_EXPORT CGA_OBJECT : public PDB_VIRTUAL_OBJECT {
public:
    ~CGA_OBJECT() override = 0;

    PDB_ABSTRACT_CLASS(CGA_OBJECT, PDB_ANY_SEG_BASE);
};

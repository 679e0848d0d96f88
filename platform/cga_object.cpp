#include "platform/cga_object.h"

#include "platform/persistence_serializer.h"

const PDB_ABSTRACT_CLASS_THUNK<CGA_OBJECT> CGA_OBJECT::s_thunk(pdb_thunk(), 0xC3705551, "NIVRA",
                                                               __FILE__, __LINE__);

CGA_OBJECT::~CGA_OBJECT() = default;

void CGA_OBJECT::operator<<(PDB_SEGMENT_TEMPLATE<PDB_ANY_SEG_BASE>& segment) {
    PDB_BRACKET(segment, *this).close();
}

/// The identity layer's identities: what tells one object of a database from the others.
///
/// Each is a value of its own, built from an object or from the texts that make it up.
#pragma once

#include "platform/export.h"

#include <cstddef>
#include <string>

class DDM_ENTITY;
class DDM_SOURCE_FILE;

/// The name and library of an entity.
class PLATFORM_EXPORT GTN_ENTITY_ID {
public:
    explicit GTN_ENTITY_ID(const DDM_ENTITY& entity);
    GTN_ENTITY_ID(std::string name, std::string library);

    std::size_t hash() const;
    bool operator==(const GTN_ENTITY_ID& other) const;

private:
    std::string m_name;
    std::string m_library;
};

/// The same without regard to case.
class PLATFORM_EXPORT GTN_LOWER_CASE_ENTITY_ID {
public:
    explicit GTN_LOWER_CASE_ENTITY_ID(const DDM_ENTITY& entity);
    GTN_LOWER_CASE_ENTITY_ID(std::string name, std::string library);

    std::size_t hash() const { return m_lowered.hash(); }
    bool operator==(const GTN_LOWER_CASE_ENTITY_ID& other) const {
        return m_lowered == other.m_lowered;
    }

private:
    GTN_ENTITY_ID m_lowered;
};

/// The full name, library and variant of a source file.
class PLATFORM_EXPORT GTN_SOURCE_FILE_ID {
public:
    explicit GTN_SOURCE_FILE_ID(const DDM_SOURCE_FILE& file);
    GTN_SOURCE_FILE_ID(std::string full_name, std::string library, std::string variant);

    std::size_t hash() const;
    bool operator==(const GTN_SOURCE_FILE_ID& other) const;

private:
    std::string m_full_name;
    std::string m_library;
    std::string m_variant;
};

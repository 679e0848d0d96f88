/// For a handle that is about to be assigned another database object.
#pragma once

class NIVRA_ENTITY;
class NIVRA_SRC_FILE;

/// Erases the map entry that names `handle`, in whichever flow it was made. The handle stays owned.
void nivra_unmap(NIVRA_SRC_FILE* handle);
void nivra_unmap(NIVRA_ENTITY* handle);

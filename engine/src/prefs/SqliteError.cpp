/*
 * Sorts SQLite failures into kinds by their primary result code.
 */
#include "SqliteError.h"

#include <sqlite3.h>

namespace engine {

bool SqliteError::IsTransient() const {
  // The low byte holds the primary code: SQLITE_BUSY_SNAPSHOT, 517, masks to 5, which is
  // SQLITE_BUSY.
  switch (code_ & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_INTERRUPT:
      return true;
    default:
      return false;
  }
}

bool SqliteError::IsAccessDenied() const {
  switch (code_ & 0xff) {
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH:
      return true;
    default:
      return false;
  }
}

}  // namespace engine

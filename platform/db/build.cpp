/*
 * Runs the scripts into a temporary database in one transaction, then stores the password, seals
 * if there is a signer, closes and renames. An error at any of these steps removes the temporary
 * file and reaches the caller.
 */
#include <filesystem>
#include <fstream>

#include "platform/basic/error.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/seal.h"
#include "platform/sys/file_lock.h"

namespace db {

void BuildDatabase(const std::string& path, const std::vector<std::string>& sqlFiles,
                   const std::string& password, const SigningKey* signer) {
    namespace fs = std::filesystem;
    fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path());
    // Built beside the target and renamed over it, so a failed build never
    // leaves a half-made database where the programs look for one.
    fs::path temp = target;
    temp += ".building";
    fs::remove(temp);
    { std::ofstream create(temp, std::ios::binary); }

    try {
        Connection connection;
        // Open does not create files, so the empty one made above must exist. SQLite takes it as a
        // database without tables, hence without a password hash, and the empty password fits.
        connection.Open(temp.string(), Mode::ReadWrite, "");
        {
            Transaction transaction(connection);
            for (const std::string& file : sqlFiles) {
                std::string sql;
                if (!sys::ReadWholeFile(file, &sql))
                    throw basic::RuntimeError(kErrProvider, "Could not find file '" + file + "'.");
                try {
                    connection.ExecuteScript(sql);
                } catch (const basic::RuntimeError& e) {
                    throw basic::RuntimeError(e.Number(), file + ": " + e.Description());
                }
            }
            transaction.Commit();
        }
        SetPassword(connection, password);
        if (signer) SealDatabase(connection, *signer);
        // Closed before SealFile and the rename, which both take the file by its name.
        connection.Close();
        if (signer) SealFile(temp.string(), password, *signer);
        fs::rename(temp, target);
    } catch (...) {
        std::error_code ignored;
        // The connection was already closed by leaving the try block. The error_code form does not
        // throw, so a failed removal cannot replace the error being passed on.
        fs::remove(temp, ignored);
        throw;
    }
}

}  // namespace db

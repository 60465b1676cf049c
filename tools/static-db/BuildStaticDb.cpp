// Turns the SQL scripts of the static game data into an SQLite database file, running them in the order given.
// Usage: build-static-db OUTPUT.db SCRIPT.sql [SCRIPT.sql ...]
// The database is written beside the output under a temporary name and renamed into place, so a reader (or a
// second build running at the same time) never sees a half-written file.

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

bool readFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

bool runScript(const std::filesystem::path& dbPath, const std::string& script) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        std::cerr << "build-static-db: cannot create " << dbPath << ": " << sqlite3_errmsg(db) << '\n';
        sqlite3_close(db);
        return false;
    }
    const std::string wrapped = "BEGIN;\n" + script + "\nCOMMIT;";
    char* error = nullptr;
    const bool ok = sqlite3_exec(db, wrapped.c_str(), nullptr, nullptr, &error) == SQLITE_OK;
    if (!ok) std::cerr << "build-static-db: " << (error ? error : "unknown error") << '\n';
    sqlite3_free(error);
    sqlite3_close(db);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: build-static-db OUTPUT.db SCRIPT.sql [SCRIPT.sql ...]\n";
        return 2;
    }
    const std::filesystem::path outputPath = argv[1];

    std::string script;
    for (int i = 2; i < argc; ++i) {
        std::string part;
        if (!readFile(argv[i], part)) {
            std::cerr << "build-static-db: cannot read " << argv[i] << '\n';
            return 1;
        }
        script += part + "\n";
    }

    std::filesystem::path temporary = outputPath;
    temporary += ".tmp" + std::to_string(::getpid());
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    if (!runScript(temporary, script)) {
        std::filesystem::remove(temporary, ignored);
        return 1;
    }
    std::error_code renameError;
    std::filesystem::rename(temporary, outputPath, renameError);
    if (renameError) {
        std::cerr << "build-static-db: cannot write " << outputPath << ": " << renameError.message() << '\n';
        std::filesystem::remove(temporary, ignored);
        return 1;
    }
    return 0;
}

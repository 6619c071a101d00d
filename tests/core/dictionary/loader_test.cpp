// Reading a whole dictionary folder: the checks that span its files.

#include <gtest/gtest.h>

#include "core/dictionary/dictionary.h"

namespace plat::core::dictionary {
namespace {

void put(os::Vfs& vfs, const std::string& path, std::string_view content) {
    vfs.open(path, {.create = true, .truncate = true})->write(0, content);
}

const char* kCodes = "table codes\nplace profile\nfield KOD C 3 0\nfield N N 3 0\n";

TEST(Loader, ReadsTablesRowsAndSettings) {
    auto vfs = os::makeMemoryVfs();
    put(*vfs, "/data/tables/codes.txt", kCodes);
    put(*vfs, "/data/rows/codes.tsv", "KOD\tN\nабв\t1\nгде\t2\n");
    put(*vfs, "/data/setup.txt", "# settings\ndefault_user_password  секрет пароль \n");
    Dictionary dict = loadDictionary(*vfs, "/data");
    ASSERT_NE(dict.table("CODES"), nullptr);
    ASSERT_NE(dict.rowsOf("codes"), nullptr);
    EXPECT_EQ(dict.rowsOf("codes")->rows.size(), 2u);
    EXPECT_EQ(dict.setting("default_user_password"), "секрет пароль");
    EXPECT_THROW(dict.setting("absent"), DictionaryError);
}

TEST(Loader, FaultsAcrossFilesNameTheFileAndTheLine) {
    struct Case {
        const char* file;
        const char* content;
        const char* where;
    };
    const Case cases[] = {
        // Three letters of Cyrillic are three bytes in the table: a fourth is too many.
        {"/data/rows/codes.tsv", "KOD\tN\nабв\t1\nабвг\t2\n", "rows/codes.tsv, строка 3"},
        {"/data/rows/codes.tsv", "KOD\tN\n中\t1\n", "rows/codes.tsv, строка 2"},
        {"/data/rows/other.tsv", "KOD\nабв\n", "rows/other.tsv: "},
        {"/data/tables/renamed.txt", kCodes, "tables/renamed.txt: "},
        {"/data/setup.txt", "name\n", "setup.txt, строка 1"},
        {"/data/setup.txt", "a 1\na 2\n", "setup.txt, строка 2"},
    };
    for (const auto& c : cases) {
        auto vfs = os::makeMemoryVfs();
        put(*vfs, "/data/tables/codes.txt", kCodes);
        put(*vfs, c.file, c.content);
        try {
            loadDictionary(*vfs, "/data");
            ADD_FAILURE() << "accepted: " << c.file << " " << c.content;
        } catch (const DictionaryError& e) {
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
        }
    }
    auto empty = os::makeMemoryVfs();
    EXPECT_THROW(loadDictionary(*empty, "/data"), DictionaryError);
}

}  // namespace
}  // namespace plat::core::dictionary

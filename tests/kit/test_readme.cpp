// The kit README's typical test is compiled and run as test_readme_example.cpp;
// this keeps the README's text and that file the same.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream buf;
    buf << in.rdbuf();
    return buf.str();
}

}  // namespace

TEST(KitReadme, TheTypicalTestIsTheOneThatRuns) {
    const std::string readme = readFile(std::string(QUIBBO_SOURCE_DIR) + "/tests/kit/README.md");
    const size_t section = readme.find("Typical test");
    ASSERT_NE(section, std::string::npos);
    const size_t open = readme.find("```cpp\n", section);
    ASSERT_NE(open, std::string::npos);
    const size_t start = open + 7;
    const size_t close = readme.find("```", start);
    ASSERT_NE(close, std::string::npos);
    const std::string example = readme.substr(start, close - start);

    EXPECT_EQ(example, readFile(std::string(QUIBBO_SOURCE_DIR) + "/tests/kit/test_readme_example.cpp"))
        << "tests/kit/test_readme_example.cpp must hold the README's typical test as it stands";
}

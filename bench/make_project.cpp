// Writes a generated project of N members to standard output, for measuring
// kelvor-batch as a whole process:
//   build/bench/make_project 100000 > /tmp/p100k.json
//   /usr/bin/time -v build/src/cli/kelvor-batch /tmp/p100k.json --out /tmp/out --quiet
#include "ProjectGenerator.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const int members = argc > 1 ? std::atoi(argv[1]) : 1000;
    if (members < 1) {
        std::fprintf(stderr, "usage: make_project MEMBERS > project.json\n");
        return 2;
    }
    const std::string json = bench::generatedProject(members);
    return std::fwrite(json.data(), 1, json.size(), stdout) == json.size() ? 0 : 3;
}

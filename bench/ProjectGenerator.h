#pragma once
// Generated projects for measuring kelvor-batch at scale: members of every
// section type, catalogue variant and tee series, with forces, lengths,
// effective-length factors, steels (grades and typed Ry), γ factors, limit
// rules and lattice forces varied by a fixed pseudo-random sequence, so the
// same count always gives the same project text.

#include <cstdint>
#include <string>

namespace bench {

// The project file text (kelvor-batch's JSON format) with `members` members.
inline std::string generatedProject(int members) {
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    auto next = [&state](int n) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return int((state >> 33) % std::uint64_t(n));
    };
    struct Type {
        int type, variant;
        const char* tees;
    };
    const Type types[] = {{1, 0, nullptr}, {1, 1, nullptr}, {2, 0, nullptr}, {3, 0, nullptr},
                          {4, 0, nullptr}, {5, 0, "all"},   {5, 0, "beam"},  {5, 0, "column"},
                          {5, 0, "wide"},  {6, 0, nullptr}, {7, 0, nullptr}, {8, 0, nullptr},
                          {9, 0, nullptr}, {9, 2, nullptr}, {9, 3, nullptr}, {9, 4, nullptr}};
    const char* const steels[] = {"\"C235\"", "\"C245\"", "\"C255\"", "\"C275\"",     "\"C285\"",
                                  "\"C345\"", "\"C375\"", "\"C245\"", "{\"ry\": 240}"};
    const char* const gammaC[] = {"1.0", "0.95", "0.9", "0.8", "1.05"};
    const char* const mu[] = {"1", "0.8", "0.5", "2", "0.7"};

    std::string json = "{\n  \"passport\": {\"norms\": \"СНиП II-23-81*\", \"file\": \"Gen\", "
                       "\"shifr\": \"generated\", \"author\": \"bench\", "
                       "\"organisation\": \"Kelvor\"},\n  \"members\": [\n";
    for (int i = 0; i < members; ++i) {
        const Type& t = types[std::size_t(i) % std::size(types)];
        const bool tension = next(3) == 0;
        const int force = 20 + next(780);
        const int length = 1500 + 100 * next(76);
        json += "    {\"name\": \"S" + std::to_string(i + 1) +
                "\", \"force\": " + std::to_string(force) +
                ", \"length\": " + std::to_string(length) + ", \"mu_x\": " + mu[next(5)] +
                ", \"mu_y\": " + mu[next(5)] + ", \"kind\": \"" +
                (tension ? "tension" : "compression") +
                "\", \"gamma_n\": " + (next(2) ? "0.95" : "1.0") +
                ", \"gamma_c\": " + gammaC[next(5)] + ", \"steel\": " + steels[next(9)];
        if (tension) {
            json += ", \"limit\": {\"value\": " + std::to_string(150 + 50 * next(6)) + "}";
        } else {
            json += ", \"assumed_slenderness\": " + std::to_string(60 + 10 * next(8));
            json += next(5) == 0
                        ? ", \"limit\": {\"value\": " + std::to_string(120 + next(100)) + "}"
                        : ", \"limit\": {\"rule\": " + std::to_string(1 + next(4)) + "}";
        }
        if ((t.type == 1 || t.type == 3 || t.type == 4) && next(4) == 0)
            json += ", \"lattice_force\": " + std::to_string(force + next(400));
        json += ", \"section\": {\"type\": " + std::to_string(t.type) +
                ", \"variant\": " + std::to_string(t.variant);
        if (t.tees)
            json += std::string(", \"tees\": \"") + t.tees + "\"";
        json += ", \"designation\": \"lightest\"}}";
        json += i + 1 < members ? ",\n" : "\n";
    }
    json += "  ]\n}\n";
    return json;
}

} // namespace bench

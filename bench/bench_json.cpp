// The JSON readers that could read a project file, on the generated
// 100,000-member project (bench/ProjectGenerator.h, about 26 MB): each visits
// every value and looks for a key given twice in each object, as the project
// reader must. RapidJSON's SAX reader (validating UTF-8, iterative, full
// precision), simdjson's on-demand API, and Qt's QJsonDocument (the reader
// before, which finds no key given twice) for comparison. And the project
// reader itself, the text read into members without designing them.

#include "batch/BatchProject.h"
#include "ProjectGenerator.h"

#include <benchmark/benchmark.h>
#include <QJsonDocument>
#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>
#ifdef KELVOR_HAVE_SIMDJSON
#include <simdjson.h>
#endif
#include <string>
#include <string_view>
#include <vector>

namespace {

// Built once on the first call and shared by every case here, so the generation stays out of each
// timing loop.
const std::string& projectText() {
    static const std::string text = bench::generatedProject(100000);
    return text;
}

// The keys of the open objects; the handler counts keys given twice.
struct DuplicateCounter : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, DuplicateCounter> {
    // One key list per open object, innermost last; nested objects such as limit and section get
    // their own list, so a key repeated at another level is not a duplicate.
    std::vector<std::vector<std::string>> objects;
    int duplicates = 0;

    // Every value that is not an object boundary or a key is accepted unchanged; a false return
    // from any handler would stop the parse with an error.
    bool Default() { return true; }
    bool StartObject() {
        objects.emplace_back();
        return true;
    }
    // A linear scan over at most 13 keys of a generated member; a repeat is counted, not stored
    // again, and the parse goes on. The copy flag is ignored: each stored key is its own
    // std::string.
    bool Key(const char* s, rapidjson::SizeType n, bool) {
        std::vector<std::string>& keys = objects.back();
        const std::string_view key(s, n);
        for (const std::string& k : keys)
            if (k == key) {
                ++duplicates;
                return true;
            }
        keys.emplace_back(key);
        return true;
    }
    // Dropping the closed object's list leaves the parent's list at the back for its next key.
    bool EndObject(rapidjson::SizeType) {
        objects.pop_back();
        return true;
    }
};

void BM_RapidJsonSax(benchmark::State& state) {
    const std::string& text = projectText();
    for (auto _ : state) {
        // Reader, stream and handler are made per iteration, so no keys or counts carry over.
        rapidjson::Reader reader;
        rapidjson::StringStream stream(text.c_str());
        DuplicateCounter handler;
        constexpr unsigned kFlags = rapidjson::kParseIterativeFlag |
                                    rapidjson::kParseValidateEncodingFlag |
                                    rapidjson::kParseFullPrecisionFlag;
        // A failed parse reports RapidJSON's English message and ends the loop.
        if (!reader.Parse<kFlags>(stream, handler)) {
            state.SkipWithError(rapidjson::GetParseError_En(reader.GetParseErrorCode()));
            break;
        }
        benchmark::DoNotOptimize(handler.duplicates);
    }
    // Bytes per iteration times iterations: 10 iterations of the roughly 26 MB text report about
    // 260 MB.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(BM_RapidJsonSax)->Unit(benchmark::kMillisecond);

#ifdef KELVOR_HAVE_SIMDJSON
// Every value of an on-demand value, keys given twice counted.
simdjson::error_code visit(simdjson::ondemand::value value, int& duplicates) {
    // Recursive on nesting; the first error from any level is returned at once and stops the walk.
    simdjson::ondemand::json_type type;
    if (auto e = value.type().get(type))
        return e;
    switch (type) {
    case simdjson::ondemand::json_type::object: {
        simdjson::ondemand::object object;
        if (auto e = value.get_object().get(object))
            return e;
        std::vector<std::string> keys;
        for (auto field : object) {
            std::string_view key;
            if (auto e = field.unescaped_key().get(key))
                return e;
            bool twice = false;
            for (const std::string& k : keys)
                twice = twice || k == key;
            if (twice)
                ++duplicates;
            else
                keys.emplace_back(key);
            if (auto e = visit(field.value(), duplicates))
                return e;
        }
        return simdjson::SUCCESS;
    }
    case simdjson::ondemand::json_type::array: {
        simdjson::ondemand::array array;
        if (auto e = value.get_array().get(array))
            return e;
        for (auto element : array) {
            simdjson::ondemand::value v;
            if (auto e = element.get(v))
                return e;
            if (auto e = visit(v, duplicates))
                return e;
        }
        return simdjson::SUCCESS;
    }
    // Scalars are read out explicitly because the on-demand API parses a value only when asked, so
    // each number, string and boolean is actually checked.
    case simdjson::ondemand::json_type::number:
        return value.get_double().error();
    case simdjson::ondemand::json_type::string:
        return value.get_string().error();
    case simdjson::ondemand::json_type::boolean:
        return value.get_bool().error();
    case simdjson::ondemand::json_type::null:
        return value.is_null().error();
    }
    // A type outside the listed cases counts as visited.
    return simdjson::SUCCESS;
}

void BM_SimdjsonOnDemand(benchmark::State& state) {
    // Copied once into a padded buffer outside the loop; the parser is reused, so its buffers are
    // allocated once.
    const simdjson::padded_string text(projectText());
    simdjson::ondemand::parser parser;
    for (auto _ : state) {
        simdjson::ondemand::document doc;
        int duplicates = 0;
        // Each step runs only if the one before succeeded, so error holds the first failure.
        simdjson::error_code error = parser.iterate(text).get(doc);
        simdjson::ondemand::value root;
        if (!error)
            error = doc.get_value().get(root);
        if (!error)
            error = visit(root, duplicates);
        if (error) {
            state.SkipWithError(simdjson::error_message(error));
            break;
        }
        benchmark::DoNotOptimize(duplicates);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(BM_SimdjsonOnDemand)->Unit(benchmark::kMillisecond);
#endif

void BM_QJsonDocument(benchmark::State& state) {
    const QByteArray text = QByteArray::fromStdString(projectText());
    for (auto _ : state) {
        QJsonParseError error;
        // The whole tree is built per iteration; only isObject is used, to keep the result live.
        const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
        benchmark::DoNotOptimize(doc.isObject());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(BM_QJsonDocument)->Unit(benchmark::kMillisecond);

// The project reader: the text to checked members, on range(0) threads.
void BM_ReadProject(benchmark::State& state) {
    const QByteArray text = QByteArray::fromStdString(projectText());
    for (auto _ : state) {
        const batch::Loaded loaded = batch::loadProjectJson(text, false, int(state.range(0)));
        // The member count is checked too, so a load that drops members is skipped rather than
        // timed.
        if (!loaded.errors.empty() || loaded.project.members.size() != 100000) {
            state.SkipWithError("the generated project does not load");
            break;
        }
    }
}
// Wall-clock time, so the work on a second reader thread is counted.
BENCHMARK(BM_ReadProject)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// Scene benchmarks: loading, evaluating, editing and writing generated plans of 1,000 to 10,000 products. Each case
// reports its complexity over the plan sizes.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bench/PlanGenerator.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "standin/StandIn.h"

namespace {

using atrivo::StandIn;
using zelvaro_bench::GeneratedPlan;

const std::vector<std::int64_t> kSizes = {1000, 3000, 10000};

StandIn& Host() {
    static StandIn& host = [] () -> StandIn& {
        StandIn& h = StandIn::Instance();
        std::string why;
        if (!h.LoadPlugin(ZELVARO_DA_PATH, &why)) {
            std::cerr << "cannot load the product library: " << why << "\n";
            std::exit(1);
        }
        atrivo::LoadError error;
        if (!h.LoadCatalogueText(zelvaro_bench::ExampleCatalogue(), "catalogue.json", &error)) {
            std::cerr << error.ToString() << "\n";
            std::exit(1);
        }
        return h;
    }();
    return host;
}

// Realistic plans (gen_plan_real.py); ZELVARO_BENCH_SIMPLE_PLANS=1 takes the plain rows of PlanGenerator.cpp.
const GeneratedPlan& Plan(std::int64_t size) {
    static std::map<std::int64_t, GeneratedPlan> plans;
    auto it = plans.find(size);
    if (it == plans.end()) {
        const char* simple = std::getenv("ZELVARO_BENCH_SIMPLE_PLANS");
        const auto products = static_cast<std::size_t>(size);
        it = plans.emplace(size, simple != nullptr && *simple == '1' ? zelvaro_bench::GeneratePlan(products)
                                                                     : zelvaro_bench::RealisticPlan(products))
                 .first;
    }
    return it->second;
}

// Loads the plan into the scene; a plan that does not load ends the benchmark with the loader's message.
bool Load(benchmark::State& state, const GeneratedPlan& plan) {
    atrivo::LoadError error;
    if (Host().LoadPlanText(plan.json, "generated.json", &error)) return true;
    state.SkipWithError(error.ToString().c_str());
    return false;
}

// Loads the plan of the benchmark's size into the scene and evaluates it once.
const GeneratedPlan& LoadEvaluated(benchmark::State& state) {
    const GeneratedPlan& plan = Plan(state.range(0));
    if (Load(state, plan)) Host().Recalculate();
    return plan;
}

// The plan and its scene let go, as before another plan is opened.
void ClearPlan() {
    Host().ForgetPlan();
    Host().ResetScene();
}

CPO_QV* ObjectOf(const std::string& guid) { return Host().App()->SearchLObyGuid(guid); }

// Every product's neighbour tables, refreshed in one evaluation as the product pipelines do it.
void RefreshAllNeighbours(const GeneratedPlan& plan) {
    ZelvaroUtil* util = GetZelvaroUtil();
    Host().BeginCycle();
    for (const std::string& guid : plan.products) {
        if (CPO_QV* obj = ObjectOf(guid)) util->SetzeNachbarInformationen(obj);
    }
    Host().EndCycle();
}

void Finish(benchmark::State& state) { state.SetComplexityN(state.range(0)); }

// A plan loaded into an empty scene, as the runner loads it in a fresh process: the previous iteration's plan is
// cleared with the timer paused (its teardown is BM_ClearEvaluatedPlan).
void BM_LoadPlan(benchmark::State& state) {
    const GeneratedPlan& plan = Plan(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        ClearPlan();
        state.ResumeTiming();
        Load(state, plan);
    }
    Finish(state);
}

// A loaded and evaluated plan's scene replaced by an empty one, as when the user opens another plan or resets: the
// teardown a load pays before it reads the new plan. The plan is loaded and evaluated with the timer paused.
void BM_ClearEvaluatedPlan(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        LoadEvaluated(state);
        state.ResumeTiming();
        ClearPlan();
    }
    Finish(state);
}

// The first evaluation of a freshly loaded plan: every element dissolves the host planning groups that list it.
void BM_FirstEvaluation(benchmark::State& state) {
    const GeneratedPlan& plan = Plan(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Load(state, plan);
        state.ResumeTiming();
        Host().Recalculate();
    }
    Finish(state);
}

// Host calls per product of the recalculations timed: reported when the stand-in counts them (a build with
// ZELVARO_COUNT_HOST_CALLS).
void ReportHostCalls(benchmark::State& state, std::uint64_t before, std::size_t products) {
    const std::uint64_t calls = Host().HostCallCount() - before;
    if (calls == 0 || state.iterations() == 0 || products == 0) return;
    state.counters["host_calls_per_product"] =
        static_cast<double>(calls) / static_cast<double>(state.iterations()) / static_cast<double>(products);
}

void BM_FullRecalculation(benchmark::State& state) {
    const GeneratedPlan& plan = LoadEvaluated(state);
    const std::uint64_t calls = Host().HostCallCount();
    for (auto _ : state) Host().Recalculate();
    ReportHostCalls(state, calls, plan.products.size());
    Finish(state);
}

void BM_RecalculationWithNeighbourRefresh(benchmark::State& state) {
    const GeneratedPlan& plan = LoadEvaluated(state);
    const std::uint64_t calls = Host().HostCallCount();
    for (auto _ : state) {
        Host().Recalculate();
        RefreshAllNeighbours(plan);
    }
    ReportHostCalls(state, calls, plan.products.size());
    Finish(state);
}

// The runner in a fresh process on the realistic plan, as a user runs it: plug-ins and catalogue, load, the first
// evaluation, the result written. The time is the child's CPU time (user and system); counters: its wall time and
// its peak resident memory.
void BM_RunnerFreshProcess(benchmark::State& state) {
    const std::string planPath = "/tmp/zelvaro_bench_plan_" + std::to_string(state.range(0)) + ".json";
    const std::string outPath = "/tmp/zelvaro_bench_result_" + std::to_string(state.range(0)) + ".json";
    {
        std::ofstream out(planPath, std::ios::binary | std::ios::trunc);
        out << Plan(state.range(0)).json;
    }
    std::string catalogue = ZELVARO_EXAMPLES_DIR "/catalogue.json";
    std::vector<std::string> args = {ATRIVO_RUN_PATH, "--quiet", "--catalogue", catalogue, "--out", outPath, planPath};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    double wall = 0.0;
    long peakKiB = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        pid_t child = 0;
        if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the runner");
            break;
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the runner failed");
            break;
        }
        const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec); };
        state.SetIterationTime(seconds(usage.ru_utime) + seconds(usage.ru_stime));
        peakKiB = std::max(peakKiB, usage.ru_maxrss);
    }
    if (state.iterations() > 0) {
        state.counters["wall_ms"] = 1000.0 * wall / static_cast<double>(state.iterations());
        state.counters["peak_MiB"] = static_cast<double>(peakKiB) / 1024.0;
    }
    std::remove(planPath.c_str());
    std::remove(outPath.c_str());
    Finish(state);
}

// The objects of a list found in the loaded scene, in list order.
std::vector<CPO_QV*> ObjectsOf(const std::vector<std::string>& guids) {
    std::vector<CPO_QV*> out;
    out.reserve(guids.size());
    for (const std::string& guid : guids) {
        if (CPO_QV* obj = ObjectOf(guid)) out.push_back(obj);
    }
    return out;
}

// Every iteration drops another row element right or left of another one far from it in the plan, so that every
// drop moves an element to a new place.
void BM_Drop(benchmark::State& state) {
    const GeneratedPlan& plan = LoadEvaluated(state);
    const std::vector<CPO_QV*> elements = ObjectsOf(plan.rowElements);
    const std::size_t n = elements.size();
    std::size_t i = 0;
    for (auto _ : state) {
        CPO_QV* dropped = elements[(2 * i) % n];
        CPO_QV* hit = elements[(2 * i + 1 + n / 2) % n];
        if (hit == dropped) hit = elements[(2 * i + 1) % n];
        const QvLong side = i % 2 == 0 ? 8 : 4;
        const QvPoint3 at(hit->GetPosX() + (side == 8 ? hit->GetDimX() + 10.0 : -dropped->GetDimX() - 10.0),
                          hit->GetPosY() - 600.0, 0.0);
        Host().Drop(dropped, hit, side, QvPoint3(0.0, 0.0, 0.0), 0, at, 0.0);
        ++i;
    }
    Finish(state);
}

// One drag event of one step on the height handle of another panel carcass each iteration, growing and shrinking
// it by turns: every step changes a size.
void BM_DragStep(benchmark::State& state) {
    const GeneratedPlan& plan = LoadEvaluated(state);
    const std::vector<CPO_QV*> carcasses = ObjectsOf(plan.panelCarcasses);
    std::size_t i = 0;
    for (auto _ : state) {
        CPO_QV* obj = carcasses[i % carcasses.size()];
        atrivo::DragGesture gesture;
        gesture.pickCode = 3001;
        gesture.hasDownPoint = true;
        gesture.downPoint = QvPoint3(obj->GetDimX() / 2.0, 0.0, obj->GetDimZ());
        atrivo::DragStep step;
        step.move = QvPoint3(0.0, 0.0, (i / carcasses.size()) % 2 == 0 ? 60.0 : -60.0);
        Host().Drag(obj, gesture, {step});
        ++i;
    }
    Finish(state);
}

// One evaluation event of another product each iteration.
void BM_Run(benchmark::State& state) {
    const GeneratedPlan& plan = LoadEvaluated(state);
    const std::vector<CPO_QV*> products = ObjectsOf(plan.products);
    std::size_t i = 0;
    for (auto _ : state) Host().RunEvent(products[(i++ * 7919) % products.size()]);
    Finish(state);
}

// Deletes every tenth row element, one delete event each.
void BM_Delete10Percent(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const GeneratedPlan& plan = LoadEvaluated(state);
        std::vector<CPO_QV*> victims;
        for (std::size_t i = 0; i < plan.products.size(); i += 10) {
            if (CPO_QV* obj = ObjectOf(plan.products[i])) victims.push_back(obj);
        }
        state.ResumeTiming();
        for (CPO_QV* obj : victims) Host().DeleteObject(obj);
    }
    Finish(state);
}

// One delete event of another panel carcass each iteration, from the middle of the plan outwards; the plan is
// loaded again (untimed) when half of them are gone.
void BM_DeletePanelCarcass(benchmark::State& state) {
    std::vector<CPO_QV*> victims;
    std::size_t next = 0;
    for (auto _ : state) {
        if (next == victims.size()) {
            state.PauseTiming();
            const GeneratedPlan& plan = LoadEvaluated(state);
            victims.clear();
            const std::size_t n = plan.panelCarcasses.size();
            for (std::size_t k = 0; k < n / 2; ++k) {
                const std::size_t at = k % 2 == 0 ? n / 2 + k / 2 : n / 2 - 1 - k / 2;
                if (CPO_QV* obj = ObjectOf(plan.panelCarcasses[at])) victims.push_back(obj);
            }
            next = 0;
            state.ResumeTiming();
        }
        Host().DeleteObject(victims[next++]);
    }
    Finish(state);
}

// The evaluated plan written as the runner writes it, with or without the drawing (--show drawing).
void WriteResultAsTheRunner(benchmark::State& state, bool drawing) {
    LoadEvaluated(state);
    Host().SetResultShowsDrawing(drawing);
    for (auto _ : state) {
        // As the runner writes it: the text in pieces handed to the output as they are made, with the digest the
        // summary is built from; here the output only counts the bytes.
        std::size_t bytes = 0;
        atrivo::ResultDigest digest;
        const bool written = Host().WriteSceneJson(
            [&bytes](std::string_view piece) {
                bytes += piece.size();
                return true;
            },
            &digest);
        if (!written || bytes == 0) state.SkipWithError("the result was not written");
        benchmark::DoNotOptimize(bytes);
    }
    Host().SetResultShowsDrawing(false);
    Finish(state);
}

void BM_WriteResult(benchmark::State& state) { WriteResultAsTheRunner(state, false); }

void BM_WriteResultWithDrawing(benchmark::State& state) { WriteResultAsTheRunner(state, true); }

// A recalculation of the plan with a cable-duct insert in every row element, each of which may carry the power
// strip: every insert chooses the scene's one automatic strip on its pass.
void BM_RecalculationWithDuctInserts(benchmark::State& state) {
    const GeneratedPlan& plan = LoadEvaluated(state);
    constexpr QvLong kDuctInsert = 7900131;
    for (const std::string& guid : plan.rowElements) {
        CPO_QV* element = ObjectOf(guid);
        if (element == nullptr) continue;
        CPO_QV* insert = Host().CreateObject(kDuctInsert, element);
        insert->SetDim(50, 100, 20);
        insert->SetPos(element->GetDimX() * 0.5 - 25, element->GetDimY() - 100, element->GetDimZ());
        Host().SetAssemblyValue(insert, "7900644", std::string("7900647"));
    }
    Host().Recalculate();
    for (auto _ : state) Host().Recalculate();
    Finish(state);
}

// Heap in use after 100 recalculations against after one: the ratio is reported as a counter (1.0 = no growth).
void BM_MemoryAfter100Recalculations(benchmark::State& state) {
    for (auto _ : state) {
        LoadEvaluated(state);
        const double first = static_cast<double>(mallinfo2().uordblks);
        for (int i = 0; i < 100; ++i) Host().Recalculate();
        const double last = static_cast<double>(mallinfo2().uordblks);
        state.counters["growth"] = last / first;
    }
    Finish(state);
}

// The back-view marks refreshed by every product of the plan in one evaluation, as the master base evaluation does
// it, with the back views of the TARVO program switched on: each call walks the marked elements of the whole scene.
void BM_BackViewEveryMaster(benchmark::State& state) {
    std::string catalogue = zelvaro_bench::ExampleCatalogue();
    const std::string off = "\"PROGINFO_ZELVARO_PRINT_BACKVIEW_L\": 0";
    catalogue.replace(catalogue.find(off), off.size(), "\"PROGINFO_ZELVARO_PRINT_BACKVIEW_L\": 1");
    atrivo::LoadError error;
    if (!Host().LoadCatalogueText(catalogue, "catalogue.json", &error)) state.SkipWithError(error.ToString().c_str());
    const GeneratedPlan& plan = LoadEvaluated(state);
    std::vector<CPO_QV*> products;
    for (const std::string& guid : plan.products) {
        if (CPO_QV* obj = ObjectOf(guid)) products.push_back(obj);
    }
    ZelvaroUtil* util = GetZelvaroUtil();
    for (auto _ : state) {
        Host().BeginCycle();
        for (CPO_QV* obj : products) util->SetBackViewIfNecessary(obj);
        Host().EndCycle();
    }
    Host().LoadCatalogueText(zelvaro_bench::ExampleCatalogue(), "catalogue.json", &error);
    Finish(state);
}

// A VESKA top-plate piece on every row element (a generated line of its own over it), all evaluated in one cycle:
// each piece records its owner's maximum length in the scene table "ZelvaroGenlineMaxLengths", which grows to one
// row per element, so every piece finds its owner's row among all of them.
void BM_TopPlatePieceEveryElement(benchmark::State& state) {
    const GeneratedPlan& plan = LoadEvaluated(state);
    constexpr QvLong kVeskaPiece = 7900237;
    std::vector<CPO_QV*> pieces;
    for (const std::string& guid : plan.rowElements) {
        CPO_QV* element = ObjectOf(guid);
        if (element == nullptr) continue;
        CPO_QV* line = Host().CreateObject(5001, Host().GeneratedPartsContainer());
        CPO_QV* piece = Host().CreateObject(kVeskaPiece, line);
        piece->SetDim(element->GetDimX(), element->GetDimY(), 16.0);
        piece->GetTableContainer()->GetTablePointer("QV_GENLINEOWNER")->Set(0, 0, guid);
        pieces.push_back(piece);
    }
    // Only the pieces' passes are timed: the cycle's end expands the generated lines of every owner in the scene.
    for (auto _ : state) {
        Host().BeginCycle();
        for (CPO_QV* piece : pieces) piece->Run();
        state.PauseTiming();
        Host().EndCycle();
        state.ResumeTiming();
    }
    Finish(state);
}

// The init library loaded beside the product library, as the runner loads it (once; it stays for the cases after).
bool InitLibraryLoaded() {
    static const bool loaded = [] {
        std::string why;
        if (!Host().LoadPlugin(ZELVARO_INIT_PATH, &why)) std::cerr << "cannot load the init library: " << why << "\n";
        return Host().HasNamedCall("zelvaro", "produktion_function_call");
    }();
    return loaded;
}

// One collection of the order of the evaluated plan, as the runner collects it before and after its last
// recalculation: the order lines with their position numbers and prices, the scene's order table, and the init
// library's hook completing the order. Every collection builds the tables anew from the scene.
void BM_CollectOrder(benchmark::State& state) {
    if (!InitLibraryLoaded()) {
        state.SkipWithError("the init library is not loaded");
        return;
    }
    LoadEvaluated(state);
    for (auto _ : state) Host().CollectOrder();
    Finish(state);
}

// Order production with the sales-order export over 1,000 order lines (target under 50 ms): the host's collection,
// recalculation and collection, the attribute walk and the file with its ERP attributes; the file is removed
// outside the timing so that every iteration writes the same name.
void BM_ProduceOrderWithSalesOrderXml(benchmark::State& state) {
    if (!InitLibraryLoaded()) {
        state.SkipWithError("produktion_function_call is not registered");
        return;
    }
    Host().ResetScene();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zelvaro_bench_orders";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    atrivo::HostEnvironment env = Host().Environment();
    env.debugPath = folder.string();
    env.date = "20261213";
    Host().SetEnvironment(env);
    GetVarGlobalTemp()->SetString(PID_ORDER_COMPANY_ID, "4711");
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        CPO_QV* line = Host().CreateObject(30012, nullptr, "{LINE-" + std::to_string(i) + "}");
        line->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        line->AddString(HOST_ID_PROGRAM, i % 2 == 0 ? "GRENT" : "PRAV", true);
        line->AddString(HOST_ID_ARTICLE, "ART-" + std::to_string(i % 97), true);
        GetClTools()->ErpPelmarPutVariable(line, "BREITE", std::to_string(600 + i % 5 * 200), -1);
    }
    for (auto _ : state) {
        Host().ProduceOrder();
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
    Host().ResetScene();
}

#define ZELVARO_SIZES(bm) BENCHMARK(bm)->ArgsProduct({kSizes})->Unit(benchmark::kMillisecond)->Complexity()

ZELVARO_SIZES(BM_LoadPlan);
ZELVARO_SIZES(BM_ClearEvaluatedPlan);
ZELVARO_SIZES(BM_FirstEvaluation);
ZELVARO_SIZES(BM_FullRecalculation);
ZELVARO_SIZES(BM_RecalculationWithNeighbourRefresh);
ZELVARO_SIZES(BM_Drop);
ZELVARO_SIZES(BM_DragStep);
ZELVARO_SIZES(BM_Run);
ZELVARO_SIZES(BM_Delete10Percent);
ZELVARO_SIZES(BM_DeletePanelCarcass);
BENCHMARK(BM_RunnerFreshProcess)->ArgsProduct({kSizes})->Unit(benchmark::kMillisecond)->UseManualTime()->Complexity();
ZELVARO_SIZES(BM_WriteResult);
ZELVARO_SIZES(BM_WriteResultWithDrawing);
ZELVARO_SIZES(BM_RecalculationWithDuctInserts);
ZELVARO_SIZES(BM_BackViewEveryMaster);
ZELVARO_SIZES(BM_TopPlatePieceEveryElement);
ZELVARO_SIZES(BM_CollectOrder);
BENCHMARK(BM_ProduceOrderWithSalesOrderXml)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryAfter100Recalculations)->ArgsProduct({kSizes})->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

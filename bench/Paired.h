#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

// A measure and its floor timed in turn, A B A B ..., inside one benchmark, so both meet the
// same machine at the same moment. The benchmark's time is the subject's; the counters give
// the floor's median and the median of the ratios pair by pair. Register it with
// UseManualTime().
class Paired {
  public:
    explicit Paired(benchmark::State& state) : state_(state) {}
    ~Paired() {
        state_.counters["floor_ms"] = Median(floors_) * 1e3;
        state_.counters["ratio"] = Median(ratios_);
    }
    Paired(const Paired&) = delete;
    Paired& operator=(const Paired&) = delete;

    // One pair: the seconds of each as given, measured by the caller (a process, say).
    void Add(double subject, double floor) {
        state_.SetIterationTime(subject);
        floors_.push_back(floor);
        ratios_.push_back(floor > 0 ? subject / floor : 0);
    }
    // One pair, timed here.
    template <class Subject, class Floor>
    void Time(Subject&& subject, Floor&& floor) {
        const double a = Seconds(subject);
        const double b = Seconds(floor);
        Add(a, b);
    }

    template <class Work>
    static double Seconds(Work&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    static double Median(std::vector<double> values) {
        if (values.empty()) return 0;
        const auto middle = values.begin() + values.size() / 2;
        std::nth_element(values.begin(), middle, values.end());
        return *middle;
    }

  private:
    benchmark::State& state_;
    std::vector<double> floors_;
    std::vector<double> ratios_;
};

// Whether a picture is encoded in bands on several processors or on one,
// from what the encodes so far cost on the machine as it is.
#pragma once

#include <mutex>

namespace draw {

// Bands are chosen while the wall time they save per pixel is at least the
// processor time they add (a woken processor starts with cold caches; a
// busy machine gives the workers their processors late). Each way is tried
// again now and then, as the machine's load changes.
class BandChoice {
  public:
    // The way of the next encode.
    bool Band() {
        std::lock_guard lock(mutex_);
        const bool pays = PaysLocked();
        if (banded_.n == 0 || single_.n == 0) return pays;
        // The way not taken is measured again every kRetry encodes.
        if (++sinceOther_ >= kRetry) {
            sinceOther_ = 0;
            return !pays;
        }
        return pays;
    }
    // The way most encodes take now, the next one unchanged.
    bool Pays() {
        std::lock_guard lock(mutex_);
        return PaysLocked();
    }
    // An encode of `pixels` that took `wall` seconds and `cpu` seconds of
    // processor time, every thread's.
    void Record(bool banded, long pixels, double wall, double cpu) {
        if (pixels <= 0) return;
        std::lock_guard lock(mutex_);
        Cost& c = banded ? banded_ : single_;
        const double w = wall / static_cast<double>(pixels), p = cpu / static_cast<double>(pixels);
        // The latest counts as much as all before it.
        c.wall = c.n == 0 ? w : (c.wall + w) / 2;
        c.cpu = c.n == 0 ? p : (c.cpu + p) / 2;
        ++c.n;
    }

  private:
    static constexpr int kRetry = 16;
    bool PaysLocked() const {
        // Bands first: a banded encode measures the one-thread way too, on
        // the caller's own bands.
        if (banded_.n == 0) return true;
        if (single_.n == 0) return false;
        return single_.wall - banded_.wall >= banded_.cpu - single_.cpu;
    }
    struct Cost {
        double wall = 0, cpu = 0;  // seconds a pixel
        int n = 0;
    };
    std::mutex mutex_;
    Cost single_, banded_;
    int sinceOther_ = 0;
};

// The choice of the page pictures' encodes.
BandChoice& PageBandChoice();

}  // namespace draw

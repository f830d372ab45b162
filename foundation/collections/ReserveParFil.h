#pragma once
// TReserveParFil<T, N>: up to N objects of type T kept by each thread after their use, emptied
// but with their storage, so that the next use on the same thread takes one instead of building
// and freeing it again (the commit path's per-transaction lists and journals).
//
// Once a thread's reserve is destroyed (the thread or the process ending), Prendre finds nothing
// and Rendre keeps nothing: objects ended later free their own storage.

#include <cstddef>
#include <type_traits>
#include <utility>

template <class T, size_t N>
class TReserveParFil {
    static_assert(std::is_nothrow_move_assignable_v<T>);

public:
    ~TReserveParFil() { t_Fermee = true; }

    // A kept object moved into AObjet; false when none is kept.
    static bool Prendre(T& AObjet) noexcept {
        if (t_Fermee) return false;
        TReserveParFil& r = t_Reserve;
        if (r.FNb == 0) return false;
        AObjet = std::move(r.FObjets[--r.FNb]);
        return true;
    }
    // AObjet moved into the reserve; false when it is full or gone (AObjet left as it was).
    static bool Rendre(T& AObjet) noexcept {
        if (t_Fermee) return false;
        TReserveParFil& r = t_Reserve;
        if (r.FNb == N) return false;
        r.FObjets[r.FNb++] = std::move(AObjet);
        return true;
    }

private:
    T FObjets[N];
    size_t FNb = 0;
    static inline thread_local bool t_Fermee = false;
    static inline thread_local TReserveParFil t_Reserve;
};

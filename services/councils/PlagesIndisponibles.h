#pragma once
// The ranges of session places (inclusive at both ends) on which one owner, a council or a
// participant of a session, is unavailable, seen through its service's steps: removing a range
// splits the first range it meets and goes on with the parts beyond it; adding one merges it
// with the first range it meets or touches, again and again, and adds nothing inside a range.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class TPlagesIndisponibles {
public:
    using TPlage = std::pair<uint32_t, uint32_t>;

    std::function<std::vector<uint32_t>()> Liste; // the owner's ranges
    std::function<TPlage(uint32_t)> Lire;
    std::function<void(uint32_t)> Supprimer;
    std::function<void(uint32_t, uint32_t)> Creer;

    void Retirer(uint32_t ADebut, uint32_t AFin) const;
    void Ajouter(uint32_t ADebut, uint32_t AFin) const;

    // A range moved by ADecalage places, clipped to the session's places 0..ADerniere; false when
    // nothing of it is left in them.
    static bool Decaler(TPlage& APlage, int64_t ADecalage, int64_t ADerniere);
};

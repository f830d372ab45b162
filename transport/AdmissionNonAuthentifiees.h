#pragma once
// Which connection that has not logged in gives its place to a newcomer. Each is followed with
// its address, when it came and how far it has gone towards a log-in; at the ceiling the
// newcomer takes the place of the one that has gone least far, and of equal progress the oldest
// (it had the most time). So whatever frames a connection completes, it holds its place only
// while it goes on towards a log-in faster than the others; a legitimate client, which goes
// through the steps at once, is never the one chosen. A connection younger than the protection
// delay has not had the time to go anywhere: it is chosen only when every place is that young,
// and then the oldest of them, whatever it did, so that clients arriving together (a school
// behind one address) do not take each other's places, and connections made and dropped at a
// rate that keeps every place young give way before the newcomers that follow them. One address
// may hold a share of the places: past it, a newcomer from there takes the place of the least
// advanced of that address only, so that one source never displaces the others' connections.
// The newcomer itself is never chosen.
//
// Every operation costs a logarithm of the number of connections followed; time is the
// caller's, in milliseconds, never going back. Main thread only.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <set>
#include <tuple>
#include <unordered_map>

// How far an unauthenticated connection has gone, in order.
enum TypeProgresLogin : uint8_t {
    PL_Aucun,        // no frame complete yet
    PL_Trame,        // frames, but no host record taken
    PL_Hote,         // its host record taken
    PL_Identifiee,   // identified: the challenge waits for its answer
    PL_Authentifiee, // the challenge answered: only the log-in remains
};

class TAdmissionNonAuthentifiees {
public:
    // The milliseconds a new connection is spared (0: none).
    void SetDelaiProtection(int64_t AMs) { FDelaiProtection = AMs; }

    // A connection followed from now on (again, after a log-in cancelled: with what it did).
    void Ajouter(int32_t AIdent, uint32_t AAdresse, int64_t AMaintenant, bool ATrame = false,
                 bool AHote = false);
    // No longer followed: logged in, closed or gone.
    void Retirer(int32_t AIdent);
    void Vider();
    // A frame of it was read whole; its host record was taken.
    void MarquerTrame(int32_t AIdent) {
        Changer(AIdent, [](TEtat& AEtat) { AEtat.Trame = true; });
    }
    void MarquerHote(int32_t AIdent) {
        Changer(AIdent, [](TEtat& AEtat) { AEtat.Hote = true; });
    }
    // Where its log-in stands: PL_Identifiee, PL_Authentifiee, or PL_Aucun when the last step
    // failed (it keeps its frames and its host record).
    void SetEtape(int32_t AIdent, TypeProgresLogin AEtape) {
        Changer(AIdent, [AEtape](TEtat& AEtat) { AEtat.Etape = AEtape; });
    }

    bool Suivie(int32_t AIdent) const { return FEtats.contains(AIdent); }
    // PL_Aucun for a connection not followed.
    TypeProgresLogin Progres(int32_t AIdent) const;
    size_t Nombre() const { return FEtats.size(); }
    size_t NombreDe(uint32_t AAdresse) const;

    // The place a newcomer from AAdresse takes at AMaintenant: none needed (Plein false) while
    // the address holds fewer than APartAdresse (0: no share) and all fewer than APlafond (0: no
    // ceiling); else the least advanced connection of the address (ParAdresse) or of all. Ident
    // 0 when none is followed there.
    struct TPlace {
        bool Plein = false;
        bool ParAdresse = false;
        int32_t Ident = 0;
        TypeProgresLogin Progres = PL_Aucun;
    };
    TPlace PlacePour(uint32_t AAdresse, size_t APlafond, size_t APartAdresse, int64_t AMaintenant);

private:
    struct TEtat {
        uint32_t Adresse = 0;
        bool Trame = false;
        bool Hote = false;
        bool Protegee = false; // younger than the protection delay
        int64_t Arrivee = 0;
        TypeProgresLogin Etape = PL_Aucun;
        TypeProgresLogin Progres() const {
            return Etape != PL_Aucun ? Etape : Hote ? PL_Hote : Trame ? PL_Trame : PL_Aucun;
        }
    };
    // The connections past their protection first, the least advanced of them first; then the
    // oldest (identifiers grow with each connection).
    using TCle = std::tuple<bool, uint8_t, int32_t>;
    using TOrdre = std::set<TCle>;
    static TCle Cle(int32_t AIdent, const TEtat& AEtat) {
        return {AEtat.Protegee, AEtat.Protegee ? uint8_t(0) : uint8_t(AEtat.Progres()), AIdent};
    }

    template <class TChangement>
    void Changer(int32_t AIdent, TChangement&& AChangement) {
        const auto it = FEtats.find(AIdent);
        if (it == FEtats.end()) return;
        const TCle avant = Cle(AIdent, it->second);
        AChangement(it->second);
        Reclasser(AIdent, it->second, avant);
    }
    void Reclasser(int32_t AIdent, const TEtat& AEtat, const TCle& AAvant);
    // Ends the protection of the connections that came AMaintenant - FDelaiProtection or before.
    void Vieillir(int64_t AMaintenant);

    int64_t FDelaiProtection = 0;
    std::unordered_map<int32_t, TEtat> FEtats;
    TOrdre FOrdre;
    std::unordered_map<uint32_t, TOrdre> FParAdresse;
    std::deque<std::pair<int64_t, int32_t>> FProtegees; // by arrival: when, which
};

// The unavailable places of a council participant gathered into a bit set of places.

#include "data/valuetypes/BitSet.h"
#include "queries/conseils/RequetesIndisponibiliteParticipantConseil.h"
#include "queries/schema/tests/SchemaEssai.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

struct IndisponibiliteEssai {
    uint32_t Session;
    uint32_t Debut, Fin;
    TypeParticipantConseil Genre;
    uint32_t Participant;
};

struct CasIndisponibilite {
    const char* Nom;
    uint32_t Session; // 0: every session
    TypeParticipantConseil Genre;
    uint32_t Participant;
    std::set<uint32_t> DejaPresentes; // places set before the call
    std::set<uint32_t> Attendues;
};

// Rows stored as they stand: the sessions and people they name need not exist for the query.
const IndisponibiliteEssai Lignes[] = {
    {1, 10, 12, PC_Professeur, 7},
    {2, 40, 40, PC_Professeur, 7},
    {1, 30, 29, PC_Professeur, 7}, // ends before it starts: no place
    {1, 20, 21, PC_Eleve, 7},      // same number, another genre
    {1, 50, 51, PC_Professeur, 8},
    {3, 65534, 0xFFFFFFFFu, PC_Responsable, 4}, // runs past the last place the set covers
    {3, 70000, 70002, PC_Responsable, 5},       // wholly beyond it
};

const CasIndisponibilite Cas[] = {
    {"every session", 0, PC_Professeur, 7, {}, {10, 11, 12, 40}},
    {"one session", 1, PC_Professeur, 7, {}, {10, 11, 12}},
    {"a session without any", 9, PC_Professeur, 7, {}, {}},
    {"the genre tells participants apart", 0, PC_Eleve, 7, {}, {20, 21}},
    {"nobody", 0, PC_Personnel, 7, {}, {}},
    {"places already set are kept", 2, PC_Professeur, 7, {0, 11, 300}, {0, 11, 40, 300}},
    {"a span past the set stops at its last place", 0, PC_Responsable, 4, {}, {65534, 65535}},
    {"a span beyond the set adds nothing", 0, PC_Responsable, 5, {}, {}},
};

TEST(IndisponibiliteParticipantConseil, PlacesOfAParticipant) {
    std::unique_ptr<TBaseXiTlx> base = BaseInitialiseeEssai();
    TXiIndisponibiliteParticipantConseil* table = base->XiIndisponibiliteParticipantConseil();
    for (const IndisponibiliteEssai& l : Lignes) {
        TypeIndisponibiliteParticipantConseil r{};
        r.Ident = table->ProchainIdent();
        r.NumeroSession = l.Session;
        r.PlaceDebut = l.Debut;
        r.PlaceFin = l.Fin;
        r.GenreParticipant = l.Genre;
        r.NumeroParticipant = l.Participant;
        table->CreerArticleSansControle(r);
    }
    const uint32_t mots =
        TMethodesBitSet::NombreMots(TRequetesIndisponibiliteParticipantConseil::NombrePlaces);
    for (const CasIndisponibilite& cas : Cas) {
        SCOPED_TRACE(cas.Nom);
        // One guard word after the set: nothing may be written past the places it covers.
        std::vector<uint32_t> places(mots + 1, 0);
        for (uint32_t p : cas.DejaPresentes) TMethodesBitSet::IncludeBit(places.data(), uint16_t(p));
        base->RequetesIndisponibiliteParticipantConseil()->PlacesIndisponiblesDuParticipant(
            cas.Session, cas.Genre, cas.Participant, places.data());
        std::set<uint32_t> obtenues;
        for (uint32_t p = 0; p < TRequetesIndisponibiliteParticipantConseil::NombrePlaces; ++p)
            if (TMethodesBitSet::BitIsIncluded(places.data(), uint16_t(p))) obtenues.insert(p);
        EXPECT_EQ(obtenues, cas.Attendues);
        EXPECT_EQ(places[mots], 0u);
    }
}

} // namespace

#include "engine/constraints/ContraintesRemplacement.h"

#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/OutilsContraintes.h"
#include "engine/foundations/TamponChangementsXi.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/meetings/ParcoursBaseXi.h"
#include "foundation/product/OptionsLibrairies.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Disponibilite.h"

#include <algorithm>
#include <array>
#include <cstring>

TLX_CLASS_IMPL(TContrainteRemplacementDansTrou)
TLX_CLASS_IMPL(TContraintePrioriteRemplacementProf)

using outils_contraintes::PourChaqueSemaine;

// ---------------------------------------------------------------------------------------------
// TContrainteRemplacementDansTrou

bool TContrainteRemplacementDansTrou::Applicable(const TypeDomaine& ADomaine) const {
    const TContexteContraintesCours* contexte = ContexteCours();
    return TContrainteIndirecteCours::Applicable(ADomaine) && contexte &&
           contexte->RessourceAEvaluer.Genre == Professeur;
}

void TContrainteRemplacementDansTrou::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
    const size_t places = ContexteCours()->InfoBase.PlacesParSemaine;
    // A place's vector is emptied when it is first noted: only the marks start empty.
    FPremierePlaceCousinSuivant.resize(places);
    FPlaceApresCousinPrecedent.resize(places);
    FNotes.assign(places, 0);
    FCousinsMet.clear();
}

TContrainteRemplacementDansTrou::TypeVecteurSemaine& TContrainteRemplacementDansTrou::Noter(uint32_t APlace,
                                                                                            uint8_t ANote) {
    TypeVecteurSemaine& v = ANote == NoteSuivant ? FPremierePlaceCousinSuivant[APlace] : FPlaceApresCousinPrecedent[APlace];
    if (!(FNotes[APlace] & ANote)) {
        v.fill(0);
        FNotes[APlace] |= ANote;
    }
    return v;
}

void TContrainteRemplacementDansTrou::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainte::Appliquer(AValeursPlaces, ADomaine);
    const TContexteContraintesCours& contexte = *ContexteCours();
    const uint32_t parJour = contexte.InfoBase.PlacesParJour;
    if (parJour == 0) return;
    const TypeCours& c = *CousinCourant().Cours;
    const uint32_t P = FBaseXiBrv->XiCours()->PlaceEffective(c);
    if (P >= FNotes.size() || !contexte.JourEstAEvaluer(P / parJour)) return;
    // Noted in Finaliser, unless the runs kept from the same cousins stand.
    FCousinsMet.push_back({P, c.Duree, ADomaine.Bits()});
}

void TContrainteRemplacementDansTrou::NoterCousin(uint32_t P, uint32_t ADuree, const TypeDomaine& ASemaines) {
    const TContexteContraintesCours& contexte = *ContexteCours();
    const uint32_t parJour = contexte.InfoBase.PlacesParJour;
    const uint32_t a = contexte.CoursAEvaluer.Duree;
    const uint32_t s = P / parJour * parJour, e = s + parJour - 1;
    // Places within the day, below PlacesParJour (at most 1,440): the end q is noted only when
    // the cousin ends within its day.
    const uint16_t p = uint16_t(P % parJour);

    // The course started at s .. P - a ends before the cousin starts: noted at P - a only, the
    // places before it take it in Finaliser.
    if (P >= a && P - a >= s) {
        TypeVecteurSemaine& v = Noter(P - a, NoteSuivant);
        PourChaqueSemaine(
            ASemaines, [&](uint32_t w) { v[w - 1] = v[w - 1] == 0 ? p : std::min<uint16_t>(v[w - 1], p); });
    }
    // The course started at P + Duree .. e comes after the cousin's end: noted at P + Duree.
    const uint32_t apres = P + ADuree;
    if (apres <= e && apres < FNotes.size()) {
        TypeVecteurSemaine& v = Noter(apres, NoteApres);
        const uint16_t q = uint16_t(apres - s);
        PourChaqueSemaine(ASemaines, [&](uint32_t w) { v[w - 1] = std::max<uint16_t>(v[w - 1], q); });
    }
}

void TContrainteRemplacementDansTrou::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    static constexpr TypeVecteurSemaine CAucun{};
    const TContexteContraintesCours& contexte = *ContexteCours();
    const TypeInfoGrilleCalcul& info = contexte.InfoBase;
    const uint32_t longueurMax = contexte.CoursAEvaluer.Duree + info.PlacesParSequence;
    // The gap test below compares in 16 bits; see there why a longer length may stand at 64,095.
    const uint16_t longueur16 = uint16_t(std::min<uint32_t>(longueurMax, 64095));
    const bool coutSeul = contexte.DiagnosticsInactifs().Contains(DiagRemplacementHorsTrou);
    const uint32_t jours = std::min<uint32_t>(info.JoursParSemaine, 7);
    const uint64_t domaine = ADomaine.Semaines() & MasqueBitsDomaine;
    const uint32_t places = uint32_t(std::min<size_t>(info.PlacesParSemaine, FNotes.size()));
    // Without collector, trace or violations to note, the places that share their weeks are
    // gathered into runs and written in one pass (a run of one-place courses closes exactly its
    // start places): a day outside any gap is a run, not a call per place.
    const bool parSuites = !coutSeul && !AValeursPlaces.Diagnostics() && AValeursPlaces.InterdictionsGroupables();
    FEtendues.clear();
    // By runs, the teacher's runs of his last evaluation stand when they were made of the same
    // cousins under the same key.
    TypeTrousGardes* gardes = nullptr;
    const TypeRessourceContexte& r = contexte.RessourceAEvaluer;
    TXiClientServeur_* profs = FBaseXiBrv->GetTableRessource(Professeur);
    if (parSuites && r.Genre == Professeur && profs && r.Numero <= profs->NombreLogique()) {
        auto& prof = TDerniersGardesProf<TypeTrousGardes>::DuProf(FTrousGardes, r.Numero);
        const bool jourUnique = contexte.OptionsEvaluation.Contains(oeAvecPlaceUnique);
        const TypeCleTrou cle{domaine,    contexte.CoursAEvaluer.Duree,
                              longueur16, jours,
                              info.PlacesParJour, places,
                              jourUnique ? contexte.CoursAEvaluerPlus.JourUnique : UINT32_MAX};
        for (const TypeTrousGardes& g : prof.Entrees)
            if (g.Valable && g.Cle == cle && g.Cousins == FCousinsMet) {
                if (!g.Etendues.empty()) AValeursPlaces.InterdireEtendues(g.Etendues, 1, nullptr, DiagnoPourRessource);
                TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
                return;
            }
        gardes = &prof.Remplacer();
        gardes->Valable = false;
        gardes->Cle = cle;
    }
    for (const TypeCousinTrou& c : FCousinsMet) NoterCousin(c.Place, c.Duree, TypeDomaine::DepuisBits(c.Semaines));
    for (uint32_t j = 0; j < jours && domaine != 0; ++j) {
        if (!contexte.JourEstAEvaluer(j)) continue;
        const uint32_t debut = j * info.PlacesParJour;
        const uint32_t fin = std::min((j + 1) * info.PlacesParJour, places);
        if (debut >= fin) continue;
        // A place takes the latest end noted at or before it and the earliest start noted at
        // or after it, within the day: carried from note to note, the places between two notes
        // share their values.
        const TypeVecteurSemaine* precedent = nullptr;
        for (uint32_t x = debut; x < fin; ++x) {
            if (!(FNotes[x] & NoteApres)) continue;
            TypeVecteurSemaine& v = FPlaceApresCousinPrecedent[x];
            if (precedent)
                for (uint32_t i = 0; i < CEntrees; ++i) v[i] = std::max(v[i], (*precedent)[i]);
            precedent = &v;
        }
        const TypeVecteurSemaine* suivant = nullptr;
        for (uint32_t x = fin; x-- > debut;) {
            if (!(FNotes[x] & NoteSuivant)) continue;
            TypeVecteurSemaine& v = FPremierePlaceCousinSuivant[x];
            if (suivant)
                for (uint32_t i = 0; i < CEntrees; ++i)
                    v[i] = v[i] == 0 ? (*suivant)[i] : (*suivant)[i] == 0 ? v[i] : std::min(v[i], (*suivant)[i]);
            suivant = &v;
        }

        const TypeVecteurSemaine* avantX = &CAucun;
        const TypeVecteurSemaine* apresX = &CAucun;
        uint32_t noteSuivante = debut; // the first place at or after x noted with a next start
        auto chercherNoteSuivante = [&](uint32_t x) {
            noteSuivante = x;
            while (noteSuivante < fin && !(FNotes[noteSuivante] & NoteSuivant)) ++noteSuivante;
            apresX = noteSuivante < fin ? &FPremierePlaceCousinSuivant[noteSuivante] : &CAucun;
        };
        chercherNoteSuivante(debut);
        uint64_t horsBits = 0;
        bool aJour = false;
        for (uint32_t x = debut; x < fin; ++x) {
            if (FNotes[x] & NoteApres) {
                avantX = &FPlaceApresCousinPrecedent[x];
                aJour = false;
            }
            if (x > noteSuivante) {
                chercherNoteSuivante(x);
                aJour = false;
            }
            if (!aJour) {
                // No course before, none after, or a gap longer than the course and one
                // sequence: outside any gap.
                // Week by week as bytes (a loop the compiler vectorises), then packed eight at
                // a time: one multiply gathers the low bits of eight bytes into the top byte.
                // The values are places within a day (at most 1,440): in 16 bits, a start before
                // the end wraps to 64,096 or more, beyond any length up to 64,095 as it is in 32
                // bits, and a start after the end is at most 1,440 further, so a longer length
                // decides as 64,095 does; the loop takes twice as many weeks per instruction.
                std::array<uint8_t, 56> horsTrou{};
                for (uint32_t i = 0; i < CEntrees; ++i) {
                    const uint16_t fini = (*avantX)[i], commence = (*apresX)[i];
                    horsTrou[i] = uint8_t((fini == 0) | (commence == 0) | (uint16_t(commence - fini) > longueur16));
                }
                horsBits = 0;
                for (uint32_t k = 0; k < 7; ++k) {
                    uint64_t octets;
                    std::memcpy(&octets, horsTrou.data() + 8 * k, sizeof octets);
                    horsBits |= (octets * 0x0102040810204080ull) >> 56 << (8 * k + 1);
                }
                horsBits &= domaine;
                aJour = true;
            }
            if (horsBits == 0) continue;
            const TypeDomaine hors = TypeDomaine::DepuisBits(horsBits);
            if (parSuites) {
                if (!FEtendues.empty() && FEtendues.back().Fin + 1 == x && FEtendues.back().Semaines == hors &&
                    x != debut)
                    FEtendues.back().Fin = x;
                else
                    FEtendues.push_back({hors, x, x, DiagRemplacementHorsTrou, false, 0});
            } else if (coutSeul)
                AValeursPlaces.IncrementerPlace(hors, x, -1, DiagAucun, DiagnoPourRessource);
            else
                AValeursPlaces.InterdirePlace(hors, x, DiagRemplacementHorsTrou, DiagnoPourRessource, false, {}, 0, 0);
        }
    }
    if (gardes) {
        gardes->Cousins.assign(FCousinsMet.begin(), FCousinsMet.end());
        gardes->Etendues.assign(FEtendues.begin(), FEtendues.end());
        gardes->Valable = true;
    }
    if (!FEtendues.empty()) AValeursPlaces.InterdireEtendues(FEtendues, 1, nullptr, DiagnoPourRessource);
    FEtendues.clear();
    TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

// ---------------------------------------------------------------------------------------------
// TContraintePrioriteRemplacementProf

void TContraintePrioriteRemplacementProf::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
    TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
    const TContexteContraintesCours& contexte = *ContexteCours();
    const TypeDiagnostics& inactifs = contexte.DiagnosticsInactifs();
    const TypeRessourceContexte& r = contexte.RessourceAEvaluer;
    if (r.Genre != Professeur) return;
    const uint32_t places = contexte.InfoBase.PlacesParSemaine;
    const uint32_t duree = contexte.CoursAEvaluer.Duree;
    const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
    TXiDisponibilite* dispos = FBaseXiBrv->XiDisponibilite();
    struct TPriorite {
        TypeDiagnostic Diagnostic;
        TypeGenreDisponibilite Genre;
    };
    // Place by place when the grid records more than closed places and diagnostic bits: the
    // diagnostics' ranges, a relaxed grid's counts, the trace's lines.
    const uint32_t parJour = contexte.InfoBase.PlacesParJour;
    const bool parPlages = parJour > 0 && duree > 0 && !AValeursPlaces.Diagnostics() &&
                           !AValeursPlaces.GrilleAssouplie() && !OptionsLibrairies.trace.actif;
    struct TDerniere {
        TypeDiagnostic Diagnostic = DiagAucun;
        uint32_t Place = 0;
        TypeDomaine Semaines;
    } derniere;
    // By runs, the teacher's runs kept from his last evaluation when nothing they read has changed.
    TypeSuitesGardees* gardees = nullptr;
    uint64_t tamponLu = 0;
    if (parPlages) {
        const uint64_t tampon = TamponChangementsTable(dispos);
        TXiClientServeur_* profs = FBaseXiBrv->GetTableRessource(Professeur);
        if (tampon != 0 && profs && r.Numero <= profs->NombreLogique()) {
            auto& prof = TDerniersGardesProf<TypeSuitesGardees>::DuProf(FSuitesGardees, r.Numero);
            const bool unique = contexte.OptionsEvaluation.Contains(oeAvecPlaceUnique);
            const uint32_t place = unique ? contexte.CoursAEvaluer.PlaceUnique : 0;
            const bool p1 = !inactifs.Contains(DiagRemplacementHorsPriorite1);
            const bool p2 = !inactifs.Contains(DiagRemplacementHorsPriorite2);
            for (const TypeSuitesGardees& g : prof.Entrees)
                if (g.Tampon == tampon && g.Table == dispos && g.Domaine == ADomaine && g.Places == places &&
                    g.ParJour == parJour && g.PlaceUnique == unique && g.Place == place && g.Priorite1 == p1 &&
                    g.Priorite2 == p2) {
                    if (!g.Etendues.empty())
                        AValeursPlaces.InterdireEtendues(g.Etendues, duree, masque, DiagnoPourRessource);
                    return;
                }
            gardees = &prof.Remplacer();
            gardees->Tampon = 0;
            gardees->Table = dispos;
            gardees->Domaine = ADomaine;
            gardees->Places = places;
            gardees->ParJour = parJour;
            gardees->PlaceUnique = unique;
            gardees->Place = place;
            gardees->Priorite1 = p1;
            gardees->Priorite2 = p2;
            tamponLu = tampon;
        }
    }
    // By runs, both priorities' runs are forbidden in one pass: a teacher without priority rows
    // has every place forbidden under both causes, each place then written once.
    FEtendues.clear();
    for (const TPriorite& priorite : {TPriorite{DiagRemplacementHorsPriorite1, GD_Priorite1},
                                      TPriorite{DiagRemplacementHorsPriorite2, GD_Priorite2}}) {
        if (inactifs.Contains(priorite.Diagnostic)) continue;
        FSemainesParPlace.assign(places, ADomaine);
        auto ligne = [&](TBaseXiBrv*, void*) {
            const TypeDisponibilite& d = dispos->Courant().Contenu;
            for (uint32_t p = d.PlaceDebut; p <= d.PlaceFin && p < places; ++p)
                FSemainesParPlace[p].EnleverDomaine(d.DomaineDisponibilite);
            return false;
        };
        ParcourirDisponibilitesDeGenre(FBaseXiBrv, GenreRessourceEnGenreArticleDispo(Professeur), r.Numero,
                                       priorite.Genre, ligne, nullptr, false, ADomaine);
        if (!parPlages) {
            for (uint32_t p = 0; p < places; ++p) {
                const TypeDomaine& semaines = FSemainesParPlace[p];
                if (semaines.EstVide() || !contexte.PlaceEstAEvaluer(p)) continue;
                AValeursPlaces.InterdireSurPlace(semaines, p, duree, masque, priorite.Diagnostic, DiagnoPourRessource,
                                                 {});
            }
            continue;
        }
        // A run of places of one day with the same weeks closes the same start places, in the
        // same weeks, as its places one by one.
        for (uint32_t p = 0; p < places;) {
            const TypeDomaine semaines = FSemainesParPlace[p];
            if (semaines.EstVide() || !contexte.PlaceEstAEvaluer(p)) {
                ++p;
                continue;
            }
            const uint32_t finJour = std::min(places, (p / parJour + 1) * parJour);
            uint32_t q = p + 1;
            while (q < finJour && FSemainesParPlace[q] == semaines && contexte.PlaceEstAEvaluer(q)) ++q;
            FEtendues.push_back({semaines, p, q - 1, priorite.Diagnostic, true, 0});
            derniere = {priorite.Diagnostic, q - 1, semaines};
            p = q;
        }
    }
    // The grid keeps the start places of its last interdiction as just closed, and later
    // constraints read them: the last place is forbidden again alone, leaving them as the
    // place-by-place walk does; as the run's last element, it is written in the same pass.
    if (derniere.Diagnostic != DiagAucun)
        FEtendues.push_back({derniere.Semaines, derniere.Place, derniere.Place, derniere.Diagnostic, true, 0});
    // Stamped once made, with the stamp the table had when the walk read it.
    if (gardees) {
        gardees->Etendues.assign(FEtendues.begin(), FEtendues.end());
        gardees->Tampon = tamponLu;
    }
    if (!FEtendues.empty()) AValeursPlaces.InterdireEtendues(FEtendues, duree, masque, DiagnoPourRessource);
    FEtendues.clear();
}

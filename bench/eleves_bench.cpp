// The pupil service's operations over every pupil of school bases of 200 and 2,000 pupils, each
// measured in the same run as a reference that makes the same changes to the same rows with the
// tables' checked operations in one transaction:
//
//   - SupprimerTous: every pupil deleted with its class and class-part memberships, absences,
//     logins and address; the reference deletes those rows with the tables' checked deletions;
//   - the change of school year (TtTableauSurChangementAnneeScolaire), every pupil kept:
//       - without its schooling carried: the GAEV parts of the base emptied, then the pupil's
//         other memberships moved onto the new year by the change-of-year treatment (a stand-in
//         that rewrites each membership's dates); the reference deletes the same GAEV memberships
//         and rewrites the same others;
//       - with its schooling carried, its row rewritten and its memberships ended; the reference
//         rewrites the same pupil rows and deletes the same memberships.
//
// Each base holds 25 pupils a class, each class a fixed partition and a GAEV one (whose parts'
// pupils change during the year) of two parts each; per pupil a row with two logins and an
// address, three memberships (its class, a fixed part, a GAEV part), 5 absences; the change of
// year's bases hold also 10 marks a pupil (on 10 assignments of its class), which the change of
// year leaves in place. The deletion's bases hold no marks: the marks' owner is not served here
// yet and a pupil with marks is refused whole. The owners not served yet that the measured paths
// call (the absences' array deletion, the removal from classes and from a part) are stand-ins
// that do their contract on the tables with the same checked deletions as the reference; each
// side's result is checked.
//
// Each side runs in one transaction, committed, of a school base over a real file, as one call of
// a client does on the server; a fresh base is made for each side of each iteration, unmeasured.
//
// Goals: the cost per pupil at 2,000 at most 1.5 times the cost at 200 (the "par_eleve_s" counters
// of both sizes); for SupprimerTous, the ratio to the reference at most 4 ("ratio"); the change of
// year's ratio is reported. Without the schooling carried, the GAEV parts of the base are emptied
// by the first pupil of the array whose change succeeds; they stay empty for the others.

#include "bench/RatiosBanc.h"
#include "bench/TransactionBanc.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/xi/TransactionBase.h"
#include "declarations/classes/ServicesGroupes.h"
#include "declarations/pupils/ServiceEleve.h"
#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "foundation/rtl/Format.h"
#include "services/people/ServiceEleve.h"
#include "services/people/tests/PersonnesEssai.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_NoteDEleve.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <benchmark/benchmark.h>

TLX_CLASS_IMPL(TBaseXiBrvEssai)
TLX_CLASS_IMPL(TPersonnalisationBrvEssai)
TLX_CLASS_IMPL(TNetBaseBrvEssai)

namespace {

constexpr uint32_t kElevesParClasse = 25, kAbsences = 5, kDevoirsParClasse = 10;

template <class TTable, class T>
uint32_t Inserer(TTable* ATable, T ARecord) {
    ARecord.Ident = ATable->ProchainIdent();
    return ATable->CreerArticleSansControle(ARecord);
}

struct TBaseElevesBanc {
    TBaseElevesBanc(uint32_t ANombre, bool ANotes) {
        TBaseXiBrvEssai* b = B.Base();
        const TParametresAnnee* annee = b->ParametresAnnee();
        // The memberships lie in the year just ended, the one the change of year leaves.
        AnciennePremiere = TDateTime(double(annee->PremiereDate()) - 364);
        AncienneDerniere = TDateTime(double(annee->DerniereDate()) - 364);
        std::vector<uint32_t> classes, parties, partiesGaev, devoirs;
        const uint32_t nombreClasses = (ANombre + kElevesParClasse - 1) / kElevesParClasse;
        for (uint32_t i = 0; i < nombreClasses; ++i) {
            TypeClasse c{};
            b->XiClasse()->RemplirArticleDefaut(c);
            c.Nom = Format(u"C%u", i);
            classes.push_back(Inserer(b->XiClasse(), c));
            // A fixed partition and one whose parts' pupils change during the year (GAEV), of
            // two parts each.
            for (bool gaev : {false, true}) {
                TypePartition p{};
                b->XiPartition()->RemplirArticleDefaut(p);
                p.Nom = gaev ? u"Ateliers" : u"Groupes";
                p.NumeroClasse = classes.back();
                p.Gaev = gaev;
                const uint32_t partition = Inserer(b->XiPartition(), p);
                for (const char16_t* nom : {u"1", u"2"}) {
                    TypePartieDeClasse partie{};
                    b->XiPartieDeClasse()->RemplirArticleDefaut(partie);
                    partie.Nom = p.Nom + nom;
                    partie.NumeroClasse = classes.back();
                    partie.NumeroPartition = partition;
                    (gaev ? partiesGaev : parties).push_back(Inserer(b->XiPartieDeClasse(), partie));
                }
            }
            if (ANotes)
                for (uint32_t d = 0; d < kDevoirsParClasse; ++d) {
                    TypeDevoir devoir{};
                    b->XiDevoir()->RemplirArticleDefaut(devoir);
                    devoir.IdentifiantGUID.D1 = i * kDevoirsParClasse + d + 1;
                    devoir.IdentifiantGUID.D2 = 0x4e4f;
                    devoir.DateDevoir = TDateTime(double(AnciennePremiere) + 30 + 20 * d);
                    devoir.Coefficient = 1;
                    devoirs.push_back(Inserer(b->XiDevoir(), devoir));
                }
        }
        TXiEleve* eleves = b->XiEleve();
        TXiAuthentifiant* logins = b->XiAuthentifiant();
        LoginsInitiaux = logins->NombreArticles();
        for (uint32_t i = 0; i < ANombre; ++i) {
            TypeEleve e{};
            eleves->RemplirArticleDefaut(e);
            e.Nom = NomDuRangBanc(i);
            e.Prenom = u"Léa";
            for (TypeGenreAuthentifiant genre : {GAut_Brivel, GAut_ENT}) {
                TypeAuthentifiant a = logins->InitialiserAuthentifiant(GConnex_Eleves, genre);
                a.Login.DeChaine(Format(u"e%u-%d", i, int32_t(genre)));
                (genre == GAut_Brivel ? e.NumeroAuthentifiant : e.NumeroAuthentifiantENT) = logins->CreerArticle(a);
            }
            TypeCoordonnees c{};
            b->XiCoordonnees()->RemplirArticleDefaut(c);
            c.Adresse1 = u"1 rue des Écoles";
            e.NumeroCoordonnees = Inserer(b->XiCoordonnees(), c);
            const uint32_t eleve = eleves->CreerArticle(e);
            Eleves.push_back(eleve);
            const uint32_t classe = i / kElevesParClasse;
            for (auto [genre, ressource] : {std::pair{Classe, classes[classe]}, std::pair{PartieDivision, parties[2 * classe + i % 2]},
                                            std::pair{PartieDivision, partiesGaev[2 * classe + i / 2 % 2]}}) {
                TypeRelationRessourceEleve l{0, genre, ressource, eleve, AnciennePremiere, AncienneDerniere};
                Inserer(b->XiRelationRessourceEleve(), l);
            }
            for (uint32_t k = 0; k < kAbsences; ++k) {
                TypeAbsenceEleve a{};
                b->XiAbsenceEleve()->RemplirArticleDefaut(a);
                a.NumeroEleve = eleve;
                a.PlaceDebut = 100 * k + 10;
                a.PlaceFin = 100 * k + 12;
                Inserer(b->XiAbsenceEleve(), a);
            }
            if (ANotes)
                for (uint32_t d = 0; d < kDevoirsParClasse; ++d) {
                    TypeNoteDEleve n{};
                    b->XiNoteDEleve()->RemplirArticleDefaut(n);
                    n.Note = uint16_t(1000 + (i + d) % 1000);
                    n.NumeroEleve = eleve;
                    n.NumeroDevoir = devoirs[classe * kDevoirsParClasse + d];
                    Inserer(b->XiNoteDEleve(), n);
                }
        }
        // The owners not served here yet: the absences' array deletion and the removal from the
        // classes (and so from their parts), each doing its contract on the tables.
        TRemplacantEssai& absences = B.Remplacer<IServiceAbsenceEleve>();
        absences.Actions[IServiceAbsenceEleve::kNumero_SupprimerTableau] = [b](TCadreAppel c) {
            for (uint32_t n : *static_cast<const std::span<const uint32_t>*>(c[1])) b->XiAbsenceEleve()->Supprimer(n);
        };
        TRemplacantEssai& ressources = B.Remplacer<IServiceGestionRessourcesDeleve>();
        ressources.Actions[IServiceGestionRessourcesDeleve::kNumero_EnleverLEleveDeSesClassesEntreLesDates] =
            [this](TCadreAppel c) { EnleverAppartenances(*static_cast<uint32_t*>(c[1])); };
        ressources.Actions[IServiceGestionRessourcesDeleve::kNumero_EnleverLEleveDeLaPartieEntreLesDates] = [b](TCadreAppel c) {
            const uint32_t eleve = *static_cast<uint32_t*>(c[1]), partie = *static_cast<uint32_t*>(c[2]);
            TXiRelationRessourceEleve* liens = b->XiRelationRessourceEleve();
            for (uint32_t n : liens->NumerosRelationsDeLEleveSurPeriode(eleve, PartieDivision, TDateTime(0), TDateTime(DateFinOuverte)))
                if (liens->GetArticle(n, 1)->Contenu().NumeroRessource == partie) liens->Supprimer(n);
        };
        Service = B.Service<IServiceEleve>();
    }
    ~TBaseElevesBanc() { Service = nullptr; }

    std::vector<uint32_t> Appartenances(uint32_t AEleve) const {
        TXiRelationRessourceEleve* liens = B.Base()->XiRelationRessourceEleve();
        std::vector<uint32_t> n =
            liens->NumerosRelationsDeLEleveSurPeriode(AEleve, Classe, TDateTime(0), TDateTime(DateFinOuverte));
        for (uint32_t p : liens->NumerosRelationsDeLEleveSurPeriode(AEleve, PartieDivision, TDateTime(0),
                                                                     TDateTime(DateFinOuverte)))
            n.push_back(p);
        return n;
    }
    void EnleverAppartenances(uint32_t AEleve) {
        for (uint32_t n : Appartenances(AEleve)) B.Base()->XiRelationRessourceEleve()->Supprimer(n);
    }
    // The change-of-year treatment's stand-in: each membership moved onto the new year.
    void DeplacerAppartenances(uint32_t AEleve, TDateTime ANouvellePremiere, TDateTime ANouvelleDerniere) {
        TXiRelationRessourceEleve* liens = B.Base()->XiRelationRessourceEleve();
        for (uint32_t n : Appartenances(AEleve)) {
            TypeRelationRessourceEleve l;
            liens->LireArticle(n, l);
            l.DateDebut = ANouvellePremiere;
            l.DateFin = ANouvelleDerniere;
            liens->ModifierArticle(n, l);
        }
    }
    // The operation as one call of a client runs it: in one transaction, committed.
    template <class F>
    auto EnUneTransaction(const F& AOperation) {
        ComPtr<ITransactionBase> transaction;
        B.Base()->DebuterTransaction(false, transaction);
        auto r = AOperation();
        transaction->Valider();
        return r;
    }

    TBasePersonnesEssai B;
    ComPtr<IServiceEleve> Service;
    std::vector<uint32_t> Eleves;
    TDateTime AnciennePremiere, AncienneDerniere;
    size_t LoginsInitiaux = 0; // those of the empty base
};

// Each iteration builds a base for each side, then measures the operation on one and the
// reference on the other, in processor time; the cost per pupil and the ratio.
// AVerifier tells whether a base holds what the operation, or its reference, leaves.
template <class FOperation, class FReference, class FVerifier>
void Comparer(benchmark::State& AEtat, bool ANotes, double AObjectif, FOperation AOperation, FReference AReference,
              FVerifier AVerifier) {
    const uint32_t nombre = uint32_t(AEtat.range(0));
    double operation = 0, reference = 0;
    for (auto _ : AEtat) {
        {
            TBaseElevesBanc b(nombre, ANotes);
            const double t0 = TempsProcesseur();
            ComPtr<IResultat> r = b.EnUneTransaction([&] { return AOperation(b); });
            operation += TempsProcesseur() - t0;
            if ((r && r->EstErreur()) || !AVerifier(b)) AEtat.SkipWithError("the operation left another base");
        }
        {
            TBaseElevesBanc b(nombre, ANotes);
            const double t0 = TempsProcesseur();
            b.EnUneTransaction([&] {
                AReference(b);
                return 0;
            });
            reference += TempsProcesseur() - t0;
            if (!AVerifier(b)) AEtat.SkipWithError("the reference left another base");
        }
    }
    const double n = double(AEtat.iterations()) * double(nombre);
    AEtat.counters["par_eleve_s"] = operation / n;
    AEtat.counters["reference_par_eleve_s"] = reference / n;
    AEtat.counters["ratio"] = reference > 0 ? operation / reference : 0;
    if (AObjectif > 0) AEtat.counters["objectif_ratio"] = AObjectif;
}

void BM_Eleves_SupprimerTous(benchmark::State& AEtat) {
    Comparer(
        AEtat, false, 4, [](TBaseElevesBanc& b) { return b.Service->SupprimerTous(false, false, OOT_AnnulerSiErreur); },
        [](TBaseElevesBanc& b) {
            TBaseXiBrvEssai* base = b.B.Base();
            std::vector<uint32_t> absences;
            for (uint32_t eleve : b.Eleves) {
                base->XiEleve()->NumerosReferencants(eleve, base->XiAbsenceEleve(), absences);
                for (uint32_t n : absences) base->XiAbsenceEleve()->Supprimer(n);
                b.EnleverAppartenances(eleve);
                TypeEleve e;
                base->XiEleve()->LireArticle(eleve, e);
                base->XiEleve()->Supprimer(eleve);
                base->XiAuthentifiant()->Supprimer(e.NumeroAuthentifiant);
                base->XiAuthentifiant()->Supprimer(e.NumeroAuthentifiantENT);
                base->XiCoordonnees()->Supprimer(e.NumeroCoordonnees);
            }
        },
        [](TBaseElevesBanc& b) {
            TBaseXiBrvEssai* base = b.B.Base();
            return base->XiEleve()->NombreArticles() == 0 && base->XiAbsenceEleve()->NombreArticles() == 0 &&
                   base->XiRelationRessourceEleve()->NombreArticles() == 0 && base->XiAuthentifiant()->NombreArticles() == b.LoginsInitiaux &&
                   base->XiCoordonnees()->NombreArticles() == 0;
        });
}
BENCHMARK(BM_Eleves_SupprimerTous)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every pupil kept, its memberships moved by the change-of-year treatment.
void BM_Eleves_ChangementAnnee(benchmark::State& AEtat) {
    TBaseElevesBanc* courante = nullptr;
    const TTraitementAppartenancesSurChangementAnnee cours = RecenserTraitementAppartenancesSurChangementAnnee(
        [&](TBaseXiBrv*, uint32_t AEleve, TDateTime, TDateTime ANouvellePremiere, TDateTime, TDateTime ANouvelleDerniere) {
            courante->DeplacerAppartenances(AEleve, ANouvellePremiere, ANouvelleDerniere);
        });
    Comparer(
        AEtat, true, 0,
        [&](TBaseElevesBanc& b) {
            courante = &b;
            return b.Service->TtTableauSurChangementAnneeScolaire(b.Eleves, true, false, false, false, false,
                                                                  b.AnciennePremiere, b.AncienneDerniere,
                                                                  OOT_AnnulerSiErreur);
        },
        [](TBaseElevesBanc& b) {
            const TParametresAnnee* annee = b.B.Base()->ParametresAnnee();
            TXiRelationRessourceEleve* liens = b.B.Base()->XiRelationRessourceEleve();
            for (uint32_t eleve : b.Eleves) {
                for (uint32_t n : b.Appartenances(eleve)) {
                    const TypeRelationRessourceEleve& l = liens->GetArticle(n, 1)->Contenu();
                    if (l.GenreRessource == PartieDivision && b.B.Base()->XiPartieDeClasse()->PartitionEstGaev(l.NumeroRessource))
                        liens->Supprimer(n);
                }
                b.DeplacerAppartenances(eleve, TDateTime(annee->PremiereDate()), TDateTime(annee->DerniereDate()));
            }
        },
        [](TBaseElevesBanc& b) {
            TBaseXiBrvEssai* base = b.B.Base();
            const double premiere = base->ParametresAnnee()->PremiereDate();
            size_t nouvelles = 0;
            for (auto it = base->XiRelationRessourceEleve()->GetEnumerator(); it.Suivant();)
                nouvelles += double(it.Article().DateDebut) == premiere ? 1 : 0;
            return nouvelles == 2 * b.Eleves.size() && base->XiRelationRessourceEleve()->NombreArticles() == nouvelles && base->XiNoteDEleve()->NombreArticles() == kDevoirsParClasse * b.Eleves.size();
        });
    RecenserTraitementAppartenancesSurChangementAnnee(cours);
}
BENCHMARK(BM_Eleves_ChangementAnnee)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every pupil kept with its schooling carried: its row rewritten, its classes left.
void BM_Eleves_ChangementAnneeAvecScolarite(benchmark::State& AEtat) {
    Comparer(
        AEtat, true, 0,
        [](TBaseElevesBanc& b) {
            return b.Service->TtTableauSurChangementAnneeScolaire(b.Eleves, true, true, false, false, false,
                                                                  b.AnciennePremiere, b.AncienneDerniere,
                                                                  OOT_AnnulerSiErreur);
        },
        [](TBaseElevesBanc& b) {
            TBaseXiBrvEssai* base = b.B.Base();
            const TParametresAnnee* annee = base->ParametresAnnee();
            for (uint32_t eleve : b.Eleves) {
                TypeEleve e;
                base->XiEleve()->LireArticle(eleve, e);
                e.ScolaritePrecedente.DateDebutScolarite = e.ScolariteActive.DateDebutScolarite;
                e.ScolaritePrecedente.DateFinScolarite = e.ScolariteActive.DateFinScolarite;
                e.ScolariteActive.DateDebutScolarite = annee->PremiereDate();
                e.ScolariteActive.DateFinScolarite = annee->DerniereDate();
                base->XiEleve()->ModifierArticle(eleve, e);
                b.EnleverAppartenances(eleve);
            }
        },
        [](TBaseElevesBanc& b) {
            TBaseXiBrvEssai* base = b.B.Base();
            const double premiere = base->ParametresAnnee()->PremiereDate();
            for (uint32_t eleve : b.Eleves)
                if (double(base->XiEleve()->GetArticle(eleve, 1)->Contenu().ScolariteActive.DateDebutScolarite) != premiere)
                    return false;
            return base->XiRelationRessourceEleve()->NombreArticles() == 0 &&
                   base->XiNoteDEleve()->NombreArticles() == kDevoirsParClasse * b.Eleves.size();
        });
}
BENCHMARK(BM_Eleves_ChangementAnneeAvecScolarite)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

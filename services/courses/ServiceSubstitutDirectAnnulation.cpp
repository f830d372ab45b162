// Cancelling courses and lifting their cancellations. A normal course gets a cancellation for a
// cause; a substitute loses the weeks instead. For an absence, the automatic substitutes are the
// parts of the course the absence leaves free and, over the absence's time, the course without
// the absent resources; lifting the absence's cancellation takes them away and makes room for the
// course again.

#include "services/courses/ServiceSubstitutDirect.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/ErreursServicesCours.h"
#include "declarations/family/ServicesCoursDirects.h"
#include "engine/foundations/UtilitaireCoursTemporaires.h"
#include "queries/absences/RequetesAbsenceRessource.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "queries/cours/RequetesSubstituts.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/results/ResultatsStandards.h"
#include "services/courses/DroitCours.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"

std::vector<std::pair<uint32_t, uint32_t>> DecouperAutourAbsence(uint32_t APlace, uint32_t ADuree, uint32_t ADebut,
                                                                 uint32_t ALongueur) {
    const uint32_t finCours = APlace + ADuree, finAbsence = ADebut + ALongueur;
    if (ADebut >= finCours || APlace >= finAbsence) return {};
    if (ADebut <= APlace && finAbsence >= finCours) return {};
    std::vector<std::pair<uint32_t, uint32_t>> parties;
    if (APlace < ADebut) parties.emplace_back(APlace, ADebut - APlace);
    if (finAbsence < finCours) parties.emplace_back(finAbsence, finCours - finAbsence);
    return parties;
}

bool TServiceSubstitutDirect::ExceptionAvalee(const std::exception& AErreur) {
    // Any failure of an automatic substitute is let go (the cancellation goes on): this server has
    // no debugging switch that would let the other exceptions through.
    (void)AErreur;
    return true;
}

namespace {

constexpr TypeCausesAnnulationCours CCausesToutes{cacAbsence,         cacManuelle,        cacPourFairePlace,
                                                  cacTemporaire,      cacSubstitut,       cacSessionConseil,
                                                  cacConseilDeClasse, cacJourFerie,       cacVarenta,
                                                  cacVarentaSuperposition};

// The array form of the cancellations: each element's failure recorded, none of the successes
// counted. A course that does not exist is named as ident 0 in the summary, so that the summary
// still reaches the client.
ComPtr<IResultat> ExecuterListeCours(TXiClientServeur_* ACours, std::span<const uint32_t> ANumeros,
                                     TypeOptionOperationTableau AOption,
                                     const std::function<void(uint32_t)>& AOperation) {
    ComPtr<IResultat> resultat;
    CreerResultatModificationTableauPartielle(int32_t(ANumeros.size()), resultat);
    ComPtr<IEditionResultatOperationTableau> edition = Supports<IEditionResultatOperationTableau>(resultat);
    edition->SetTable(ACours);
    edition->SetSansControleExistence(true);
    const bool continuer = AOption != OOT_AnnulerSiErreur;
    for (uint32_t numero : ANumeros) {
        try {
            AOperation(numero);
        } catch (EResultat& e) {
            edition->AjouterException(&e, numero, continuer);
        } catch (Exception& e) {
            edition->AjouterException(&e, numero, continuer);
        }
    }
    ComPtr<IResultat> reponse;
    edition->GetResultat(reponse, AOption);
    return reponse;
}

void AjouterSansZeros(TCardinalDynArray& ACible, const TCardinalDynArray& ASource) {
    for (uint32_t n : ASource)
        if (n != 0) ACible.push_back(n);
}

} // namespace

// Cancelling -----------------------------------------------------------------------------------

void TServiceSubstitutDirect::AnnulerCours(uint32_t ANoCoursInitial, const TypeDomaine& ADomaine,
                                           TypeCauseAnnulationCours AGenreCauseAnnulation,
                                           uint32_t ANumeroCauseAnnulation, const TypeOptionsAnnulationCours& AOptions,
                                           TypeDomaine& ADomaineAnnule, TCardinalDynArray& ASubstitutsCrees) {
    TBaseXiBrv* b = Base();
    ADomaineAnnule = {};
    ASubstitutsCrees.clear();
    if (AGenreCauseAnnulation > cacVarentaSuperposition) throw EArgumentInvalide(u"Cause d'annulation invalide");
    VerifierReferenceArgument(b->XiCours(), ANoCoursInitial, false);
    VerifierDroitCours(b, ANoCoursInitial, true);
    TypeDomaine d = (AOptions.Contains(cForcerSemainesVerrouillees) ? ADomaine
                                                                     : Substituts()->DomaineNonVerrouille(ADomaine)) *
                    CDomainePlein;
    if (AOptions.Contains(cInterdireAnnulationSousJoursFeries)) {
        TypeCours c;
        LireCours(ANoCoursInitial, c);
        d = d - b->RequetesDomaines()->DomaineAnneeScolaire();
        d = d - b->RequetesPlaces()->SemainesFerieesDeLaPlace(b->XiCours()->PlaceEffective(c), d);
    }
    if (d.EstVide()) return;
    EnTransaction([&] {
        TypeCours c;
        LireCours(ANoCoursInitial, c);
        TypeDomaine touche;
        bool substitut = false;
        TypeEtatCours etat = c.Etat;
        if (c.StatutCours == EnseignementNormal) {
            touche = b->RequetesSubstituts()->DomaineCoursTouche(ANoCoursInitial, CDomainePlein, CCausesToutes);
            d = d - b->XiAnnulationCours()->DomaineAnnulationDuCoursEtDeLaCause(ANoCoursInitial, AGenreCauseAnnulation,
                                                                                ANumeroCauseAnnulation);
            ComPtr<IServiceAnnulationCours> regles;
            GetServiceDeListe(GetListeProxiesServices(), regles);
            if (!d.EstVide()) regles->AjouterPourLeCours(ANoCoursInitial, AGenreCauseAnnulation, ANumeroCauseAnnulation, d);
            ADomaineAnnule = d;
        } else if (EstSubstitut(c.StatutCours)) {
            // Unplaced while its automatic substitutes look for room, so that it is not in their way.
            substitut = true;
            c.Etat = APoser;
            b->XiCours()->ModifierArticleSansControle(ANoCoursInitial, c);
        } else {
            throw EArgumentInvalide(u"Statut cours non supporté");
        }
        auto retablirEtat = [&] {
            TypeCours encore;
            if (!substitut || !TryLireCours(ANoCoursInitial, encore)) return false;
            encore.Etat = etat;
            b->XiCours()->ModifierArticleSansControle(ANoCoursInitial, encore);
            return true;
        };
        try {
            const TypeDomaine n = d - touche;
            TCardinalDynArray crees;
            if (AOptions.Contains(cCreerSubstitutsAutomatiquesSiAbsence) && AGenreCauseAnnulation == cacAbsence &&
                !n.EstVide()) {
                AjouterSansZeros(crees, GererFractionsAbsence(true, ANoCoursInitial, n, ANumeroCauseAnnulation));
                if (SubstitutsSansAbsentsApplicables(ANoCoursInitial, ANumeroCauseAnnulation, n))
                    AjouterSansZeros(crees,
                                     GererSubstitutsSansAbsents(true, ANoCoursInitial, n, ANumeroCauseAnnulation));
            }
            ASubstitutsCrees = std::move(crees);
        } catch (...) {
            retablirEtat();
            throw;
        }
        // A substitute loses the weeks instead of being cancelled.
        if (retablirEtat()) EnleverDomaineSubstitut(ANoCoursInitial, d, 0, false);
    });
}

ComPtr<IResultat> TServiceSubstitutDirect::AnnulerOuSupprimer(std::span<const uint32_t> ANumerosCours,
                                                              const TypeDomaine& ADomaine,
                                                              TypeCauseAnnulationCours AGenreCauseAnnulation,
                                                              uint32_t ANumeroCauseAnnulation,
                                                              TypeOptionOperationTableau AOption) {
    TBaseXiBrv* b = Base();
    ComPtr<IResultat> resultat;
    EnTransaction([&] {
        resultat = ExecuterListeCours(
            b->XiCours(), ANumerosCours, AOption,
            [&](uint32_t ACours) {
                TypeCours c;
                if (ACours == 0 || !TryLireCours(ACours, c)) throw EArgumentInvalide(u"Cours inexistant");
                if (c.StatutCours == EnseignementNormal) {
                    const TypeDomaine d =
                        (ADomaine * CDomainePlein -
                         b->RequetesPlaces()->SemainesFerieesDeLaPlace(b->XiCours()->PlaceEffective(c), ADomaine)) *
                        c.DomaineCours;
                    Substituts()->AnnulerCours(ACours, d, AGenreCauseAnnulation, ANumeroCauseAnnulation, {});
                } else if (c.StatutCours == EnseignementRemplacement || c.StatutCours == EnseignementPermanence) {
                    EnleverDomaineSubstitut(ACours, ADomaine, 0, false);
                } else {
                    throw EArgumentInvalide(u"StatutCours non supporté");
                }
            });
    });
    return resultat;
}

// Lifting ---------------------------------------------------------------------------------------

bool TServiceSubstitutDirect::DesannulerCours(uint32_t ANoCoursInitial, const TypeDomaine& ADomaine,
                                              TypeCauseAnnulationCours AGenreCauseAnnulation,
                                              uint32_t ANumeroCauseAnnulation,
                                              bool ASupprimerSubstitutsStandardSiAbsence) {
    TBaseXiBrv* b = Base();
    if (AGenreCauseAnnulation > cacVarentaSuperposition) throw EArgumentInvalide(u"Cause d'annulation invalide");
    VerifierReferenceArgument(b->XiCours(), ANoCoursInitial, false);
    VerifierDroitCours(b, ANoCoursInitial, true);
    if (AGenreCauseAnnulation == cacPourFairePlace)
        throw EArgumentInvalide(u"Annulations pour faire place non forçables à désannuler");
    TypeCours c;
    LireCours(ANoCoursInitial, c);
    if (c.StatutCours != EnseignementNormal) throw EArgumentInvalide(u"Seuls les cours normaux sont désannulables");
    const TypeDomaine semaines = ADomaine * CDomainePlein;
    TypeDomaine x = b->XiAnnulationCours()->DomaineAnnulationDuCoursEtDeLaCause(ANoCoursInitial, AGenreCauseAnnulation,
                                                                                ANumeroCauseAnnulation);
    if (x.EstVide()) return true;
    bool resultat = true;
    EnTransaction([&] {
        VerrouillerMajAnnulationsPourFairePlace();
        try {
            ComPtr<IServiceAnnulationCours> regles;
            GetServiceDeListe(GetListeProxiesServices(), regles);
            regles->EnleverPourLeCours(ANoCoursInitial, AGenreCauseAnnulation, ANumeroCauseAnnulation, semaines);
            x = x * semaines - b->XiAnnulationCours()->DomaineAnnuleDuCours(ANoCoursInitial, CCausesToutes);
            if (ASupprimerSubstitutsStandardSiAbsence && AGenreCauseAnnulation == cacAbsence &&
                ANumeroCauseAnnulation != 0 && !x.EstVide()) {
                GererFractionsAbsence(false, ANoCoursInitial, x, ANumeroCauseAnnulation);
                if (EstCoEnseignementSimpleDuNormal(ANoCoursInitial))
                    GererSubstitutsSansAbsents(false, ANoCoursInitial, x, ANumeroCauseAnnulation);
                for (uint32_t s : Substituts()->RemplacantsSurPlacePourCours(ANoCoursInitial, x))
                    if (b->XiCours()->Existe(s)) EnleverDomaineSubstitut(s, x, 0, false);
                TypeCours lu;
                LireCours(ANoCoursInitial, lu);
                try {
                    FairePlaceSubstitut(ANoCoursInitial, x, b->XiCours()->PlaceEffective(lu), lu.Duree, false, 0,
                                        CDomaineVide, false);
                } catch (const EErreurPoseSubstitut&) {
                    resultat = false;
                }
                MettreAJourAnnulationsPourFairePlace(x);
            }
        } catch (...) {
            DeverrouillerMajAnnulationsPourFairePlace();
            throw;
        }
        DeverrouillerMajAnnulationsPourFairePlace();
    });
    return resultat;
}

ComPtr<IResultat> TServiceSubstitutDirect::DesannulerListeCours(std::span<const uint32_t> ANumerosCours,
                                                                const TypeDomaine& ADomaine,
                                                                TypeCauseAnnulationCours AGenreCauseAnnulation,
                                                                uint32_t ANumeroCauseAnnulation,
                                                                TypeOptionOperationTableau AOption) {
    TBaseXiBrv* b = Base();
    ComPtr<IResultat> resultat;
    EnTransaction([&] {
        resultat = ExecuterListeCours(b->XiCours(), ANumerosCours, AOption, [&](uint32_t ACours) {
            TypeCours c;
            if (ACours == 0 || !TryLireCours(ACours, c) || c.StatutCours != EnseignementNormal) return;
            DesannulerCours(ACours, ADomaine, AGenreCauseAnnulation, ANumeroCauseAnnulation, false);
        });
    });
    return resultat;
}

// Automatic substitutes ----------------------------------------------------------------------------

bool TServiceSubstitutDirect::EstCoEnseignementSimpleDuNormal(uint32_t ACours) {
    TBaseXiBrv* b = Base();
    TypeCours c;
    LireCours(ACours, c);
    uint32_t normal = ACours;
    if (EstSubstitut(c.StatutCours)) normal = b->XiRelationCoursSubstitut()->CoursNormalDuSubstitut(ACours);
    return normal != 0 && b->XiCours()->Existe(normal) && b->XiCours()->EstCoEnseignementSimple(normal);
}

bool TServiceSubstitutDirect::SubstitutsSansAbsentsApplicables(uint32_t ACours, uint32_t AAbsence,
                                                               const TypeDomaine& ASemaines) {
    TBaseXiBrv* b = Base();
    TypeAbsenceRessource absence;
    b->XiAbsenceRessource()->LireArticle(AAbsence, absence);
    TypeTableauDeRessources absents{};
    b->RequetesAbsenceRessource()->RessourcesDeLAbsence(AAbsence, absents);
    TypeGenreRessource genre = absence.GenreRessource;
    if (genre != Professeur || EstCoEnseignementSimpleDuNormal(ACours)) {
        // The absence must leave the course some resource of the absent genre, classes and class
        // parts counting together.
        const TypeTableauDeRessources r = b->XiRelationCoursRessource()->RessourcesDuCoursParGenre(ACours, ASemaines);
        std::vector<TypeGenreRessource> genres{genre};
        if (genre == Classe || genre == PartieDivision) genres = {Classe, PartieDivision};
        bool aDesRessources = false, ilEnReste = false;
        for (TypeGenreRessource g : genres)
            for (uint32_t n : r[g]) {
                aDesRessources = true;
                if (!absents[g].Contains(n)) ilEnReste = true;
            }
        return aDesRessources && ilEnReste;
    }
    return false;
}

TCardinalDynArray TServiceSubstitutDirect::GererFractionsAbsence(bool ACreer, uint32_t ACours,
                                                                 const TypeDomaine& ASemaines, uint32_t AAbsence) {
    TBaseXiBrv* b = Base();
    VerifierReferenceArgument(b->XiAbsenceRessource(), AAbsence, false);
    uint32_t p1 = 0, w1 = 0, p2 = 0, w2 = 0;
    if (!b->RequetesAbsenceRessource()->BornesDeLAbsence(AAbsence, p1, w1, p2, w2)) return {};
    const uint32_t finSemaine = b->ParametresGrille()->PlacesParSemaine() - 1;
    TCardinalDynArray resultat;
    if (w1 == w2) {
        if (ASemaines.Contient(w1)) AjouterSansZeros(resultat, GererFractionsAbsenceSemaine(ACreer, ACours, w1, p1, p2));
    } else {
        if (ASemaines.Contient(w1))
            AjouterSansZeros(resultat, GererFractionsAbsenceSemaine(ACreer, ACours, w1, p1, finSemaine));
        if (ASemaines.Contient(w2)) AjouterSansZeros(resultat, GererFractionsAbsenceSemaine(ACreer, ACours, w2, 0, p2));
    }
    return resultat;
}

TCardinalDynArray TServiceSubstitutDirect::GererFractionsAbsenceSemaine(bool ACreer, uint32_t ACours,
                                                                        uint32_t ASemaine, uint32_t ADebut,
                                                                        uint32_t AFin) {
    TBaseXiBrv* b = Base();
    TypeCours c;
    LireCours(ACours, c);
    TypeDomaine semaine;
    semaine.AjouterSemaine(ASemaine);
    TCardinalDynArray resultat;
    for (const auto& [place, duree] :
         DecouperAutourAbsence(b->XiCours()->PlaceEffective(c), c.Duree, ADebut, AFin + 1 - ADebut)) {
        try {
            if (ACreer) {
                uint32_t s = 0;
                CreerSubstitutPlace(ACours, semaine, semaine, place, duree, false, s, false, false);
                if (s != 0) resultat.push_back(s);
            } else {
                SupprimerSubstitutsIdentiques(ACours, ACours, duree, place, semaine);
            }
        } catch (const std::exception& e) {
            if (!ExceptionAvalee(e)) throw;
        }
    }
    return resultat;
}

TCardinalDynArray TServiceSubstitutDirect::GererSubstitutsSansAbsents(bool ACreer, uint32_t ACours,
                                                                      const TypeDomaine& ASemaines,
                                                                      uint32_t AAbsence) {
    TBaseXiBrv* b = Base();
    VerifierReferenceArgument(b->XiAbsenceRessource(), AAbsence, false);
    uint32_t p1 = 0, w1 = 0, p2 = 0, w2 = 0;
    if (!b->RequetesAbsenceRessource()->BornesDeLAbsence(AAbsence, p1, w1, p2, w2)) return {};
    const uint32_t finSemaine = b->ParametresGrille()->PlacesParSemaine() - 1;
    auto une = [](uint32_t ASemaine) {
        TypeDomaine d;
        d.AjouterSemaine(ASemaine);
        return d;
    };
    TCardinalDynArray resultat;
    auto fenetre = [&](const TypeDomaine& AV, uint32_t ADebut, uint32_t AFin) {
        if (const uint32_t s = GererSubstitutSansAbsentsFenetre(ACreer, ACours, AAbsence, AV, ADebut, AFin))
            resultat.push_back(s);
    };
    if (w1 == w2) {
        if (ASemaines.Contient(w1)) fenetre(une(w1), p1, p2);
    } else {
        if (ASemaines.Contient(w1)) fenetre(une(w1), p1, finSemaine);
        if (ASemaines.Contient(w2)) fenetre(une(w2), 0, p2);
        TypeDomaine milieu;
        if (w2 > w1 + 1) milieu.AjouterIntervalle(w1 + 1, w2 - 1);
        milieu = milieu * ASemaines;
        if (!milieu.EstVide()) fenetre(milieu, 0, finSemaine);
    }
    return resultat;
}

uint32_t TServiceSubstitutDirect::GererSubstitutSansAbsentsFenetre(bool ACreer, uint32_t ACours, uint32_t AAbsence,
                                                                   const TypeDomaine& ASemaines, uint32_t ADebut,
                                                                   uint32_t AFin) {
    TBaseXiBrv* b = Base();
    TypeCours c;
    LireCours(ACours, c);
    const uint32_t p = b->XiCours()->PlaceEffective(c);
    const uint32_t debut = std::max(ADebut, p), fin = std::min(AFin + 1, p + c.Duree);
    if (fin <= debut) return 0;
    ComPtr<IServiceSubstitut> substituts = Substituts();
    uint32_t resultat = 0;
    uint32_t t = 0;
    try {
        t = substituts->CreerSubstitutTmp(ACours, ASemaines, ASemaines, fin - debut);
        TypeTableauDeRessources absents{};
        b->RequetesAbsenceRessource()->RessourcesDeLAbsence(AAbsence, absents);
        SupprimerRessourcesDuCours(b, t, absents, true, ASemaines);
        if (ACreer) {
            uint32_t ref = ACours;
            resultat = substituts->PoserSubstitutTmp(t, ref, ASemaines, debut, false, false);
        } else {
            SupprimerSubstitutsIdentiques(ACours, t, fin - debut, debut, ASemaines);
        }
    } catch (const std::exception& e) {
        if (!ExceptionAvalee(e)) {
            if (t) substituts->LibererSubstitutTmp(t);
            throw;
        }
        resultat = 0;
    }
    if (t) substituts->LibererSubstitutTmp(t);
    return resultat;
}

void TServiceSubstitutDirect::SupprimerSubstitutsIdentiques(uint32_t ACours, uint32_t AModele, uint32_t ADuree,
                                                            uint32_t APlace, const TypeDomaine& ASemaines) {
    TXiRelationCoursSubstitut* substitutions = Base()->XiRelationCoursSubstitut();
    TypeCours modele;
    LireCours(AModele, modele);
    // Those that could be one course with the model at that place: the merge's own test, the
    // model's resources reckoned once.
    const TRessourcesParGenreCours signature = RessourcesParGenreDuCours(AModele, modele);
    for (uint32_t l : substitutions->NumerosRelationsDuCoursNormal(ACours)) {
        TypeRelationCoursSubstitut lien;
        TypeCours q;
        if (!substitutions->TryLireArticle(l, lien) || !TryLireCours(lien.NumeroCoursSubstitut, q) ||
            !SubstitutsCompactables(modele, APlace, ADuree, signature, lien.NumeroCoursSubstitut, q))
            continue;
        EnleverDomaineSubstitut(lien.NumeroCoursSubstitut, ASemaines, 0, false);
    }
}

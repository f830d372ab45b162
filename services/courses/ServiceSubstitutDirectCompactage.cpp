// Keeping substitutes tidy and changing them after their creation: the merge of substitutes that
// differ only by their weeks, the split of some weeks into an identical substitute (so that a
// subject, weighting or study-hall change touches those weeks only), the transfer of a course's
// arrangements to another course, and the removal of arrangements.
//
// A merge never runs inside another one: the compaction counter held makes every nested
// CompacterSubstitut do nothing.

#include "services/courses/ServiceSubstitutDirect.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/ErreursServicesCours.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/family/ServicesCoursDirects.h"
#include "engine/foundations/CompteursVerrouillagesBrivel.h"
#include "engine/foundations/UtilitaireCoursTemporaires.h"
#include "engine/placement/TransfertCours.h"
#include "queries/absences/RequetesAbsenceRessource.h"
#include "queries/partitions/RequetesPrecisions.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/courses/DroitCours.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"

#include <algorithm>

namespace {

constexpr TypeEnsembleStatut CStatutsSubstitutCompactage{EnseignementRemplacement, EnseignementAnnule,
                                                         EnseignementPermanence};

bool CompactageSubstitutsVerrouille(TBaseXiBrv* ABase) {
    TCompteursVerrouillagesBrivel* compteurs = GetCompteursVerrouillages(ABase);
    return compteurs && compteurs->FPourCompactageCours->EstVerrouille();
}

} // namespace

// Compaction ----------------------------------------------------------------------------------

bool TServiceSubstitutDirect::SubstitutAligne(uint32_t ASubstitut) {
    TXiRelationCoursSubstitut* substitutions = Base()->XiRelationCoursSubstitut();
    const std::vector<uint32_t> liens = substitutions->NumerosRelationsDuCoursSubstitut(ASubstitut);
    if (liens.empty()) return true;
    TypeCours s;
    LireCours(ASubstitut, s);
    return substitutions->GetDomaineSubstitution(liens.front()) == s.DomaineCours;
}

TRessourcesParGenreCours TServiceSubstitutDirect::RessourcesParGenreDuCours(uint32_t ACours, const TypeCours& ALu) {
    TRessourcesParGenreCours r;
    const bool substitut = EstSubstitut(ALu.StatutCours);
    TXiRelationCoursRessource* liens = Base()->XiRelationCoursRessource();
    for (uint32_t l : liens->NumerosRelationsDuCours(ACours)) {
        TypeRelationCoursRessource lien;
        liens->LireArticle(l, lien);
        if (!substitut && lien.DomaineRelation.EstDisjoint(ALu.DomaineCours)) continue;
        if (size_t(lien.GenreRessource) >= r.Ressources.size()) continue;
        r.Ressources[lien.GenreRessource].push_back(lien.NumeroRessource);
        if (lien.GenreRessource == Professeur) r.MatieresDesProfesseurs.emplace(lien.NumeroRessource, lien.NumeroMatiere);
    }
    for (std::vector<uint32_t>& v : r.Ressources) std::sort(v.begin(), v.end());
    return r;
}

bool TServiceSubstitutDirect::SubstitutsCompactables(const TypeCours& ACible, uint32_t APlaceCible,
                                                     uint32_t ADureeCible,
                                                     const TRessourcesParGenreCours& ARessourcesCible,
                                                     uint32_t ASource, const TypeCours& ALuSource) {
    if (ACible.NumeroMatiere != ALuSource.NumeroMatiere) return false;
    if (APlaceCible != Base()->XiCours()->PlaceEffective(ALuSource) || ADureeCible != ALuSource.Duree) return false;
    // A normal course standing as the model of its substitutes counts as the status they receive.
    const TypeStatutCours statutCible = EstSubstitut(ACible.StatutCours) ? ACible.StatutCours : EnseignementRemplacement;
    if (statutCible != ALuSource.StatutCours) return false;
    if (!SubstitutAligne(ASource)) return false;
    if (ACible.NumeroPonderation != ALuSource.NumeroPonderation) return false;
    return RessourcesParGenreDuCours(ASource, ALuSource) == ARessourcesCible;
}

void TServiceSubstitutDirect::CompacterSubstitut(uint32_t ANoSubstitut) {
    TBaseXiBrv* b = Base();
    VerifierReferenceArgument(b->XiCours(), ANoSubstitut, false);
    VerifierDroitCours(b, ANoSubstitut, true);
    CompacterSubstitutCoeur(ANoSubstitut);
}

void TServiceSubstitutDirect::CompacterSubstitutCoeur(uint32_t ANoSubstitut) {
    TBaseXiBrv* b = Base();
    // The holder of the lock compacts later.
    if (CompactageSubstitutsVerrouille(b)) return;
    EnTransaction([&] {
        VerrouillerMajAnnulationsPourFairePlace();
        VerrouillerCompactageDeBase(1, b);
        try {
            TypeCours cible;
            LireCours(ANoSubstitut, cible);
            if (!EstSubstitut(cible.StatutCours)) throw EArgumentInvalide(u"");
            if (EstCoursTemporaire(b, ANoSubstitut) || !SubstitutAligne(ANoSubstitut)) {
                VerrouillerCompactageDeBase(-1, b);
                DeverrouillerMajAnnulationsPourFairePlace();
                return;
            }
            TXiRelationCoursSubstitut* substitutions = b->XiRelationCoursSubstitut();
            const TypeDomaine avant = cible.DomaineCours;
            TypeDomaine d = avant;
            const uint32_t normal = substitutions->CoursNormalDuSubstitut(ANoSubstitut);
            std::vector<uint32_t> candidats;
            if (normal != 0) {
                for (uint32_t l : substitutions->NumerosRelationsDuCoursNormal(normal)) {
                    TypeRelationCoursSubstitut r;
                    substitutions->LireArticle(l, r);
                    candidats.push_back(r.NumeroCoursSubstitut);
                }
            } else {
                for (uint32_t c : b->XiCours()->NumerosCoursDesStatuts(CStatutsSubstitutCompactage))
                    if (substitutions->NumerosRelationsDuCoursSubstitut(c).empty()) candidats.push_back(c);
            }
            TInfosTransfertCours pourCible(b), pourNormal(b);
            const TRessourcesParGenreCours ressourcesCible = RessourcesParGenreDuCours(ANoSubstitut, cible);
            const uint32_t placeCible = b->XiCours()->PlaceEffective(cible);
            for (uint32_t c : candidats) {
                TypeCours lu;
                if (c == ANoSubstitut || !TryLireCours(c, lu) || EstCoursTemporaire(b, c)) continue;
                if (!SubstitutsCompactables(cible, placeCible, cible.Duree, ressourcesCible, c, lu)) continue;
                if (!lu.DomaineCours.EstDisjoint(d) || !b->RequetesPrecisionDroit()->MemesPrecisionsDeDroit(c, ANoSubstitut))
                    continue;
                d = d + lu.DomaineCours;
                pourCible.AjouterInfos(c, lu.DomaineCours);
                if (normal != 0) pourNormal.AjouterInfos(normal, lu.DomaineCours);
                SupprimerSubstitutPar(c, ANoSubstitut);
            }
            if (d != avant) {
                ModifierDomaineSubstitut(ANoSubstitut, d);
                ComPtr<IServiceRelationCoursSubstitut> relations;
                GetServiceRelationCoursSubstitut(GetListeProxiesServices(), relations);
                for (uint32_t l : substitutions->NumerosRelationsDuCoursSubstitut(ANoSubstitut))
                    relations->ModifierDomaine(l, CDomainePlein, d);
                pourCible.EffectuerTransfert(ANoSubstitut, d);
                if (normal != 0) pourNormal.EffectuerTransfert(normal, d);
                ComPtr<IServiceMemoCours> memos;
                GetServiceMemoCours(GetListeProxiesServices(), memos);
                memos->CorrigerDomainesPourCours(ANoSubstitut);
            }
        } catch (...) {
            VerrouillerCompactageDeBase(-1, b);
            DeverrouillerMajAnnulationsPourFairePlace();
            throw;
        }
        VerrouillerCompactageDeBase(-1, b);
        DeverrouillerMajAnnulationsPourFairePlace();
    });
}

void TServiceSubstitutDirect::CompacterTousSubstituts() {
    TBaseXiBrv* b = Base();
    VerifierDroitCours(b, 0, true);
    EnTransaction([&] {
        std::vector<uint32_t> substituts;
        TXiRelationCoursSubstitut* substitutions = b->XiRelationCoursSubstitut();
        for (uint32_t l : substitutions->TousLesNumeros()) {
            TypeRelationCoursSubstitut r;
            substitutions->LireArticle(l, r);
            substituts.push_back(r.NumeroCoursSubstitut);
        }
        std::sort(substituts.begin(), substituts.end());
        substituts.erase(std::unique(substituts.begin(), substituts.end()), substituts.end());
        for (uint32_t s : substituts)
            if (b->XiCours()->Existe(s)) CompacterSubstitutCoeur(s);
    });
}

// Split -----------------------------------------------------------------------------------------

uint32_t TServiceSubstitutDirect::FractionnerSubstitut(uint32_t ASubstitut, const TypeDomaine& ADomaine,
                                                       uint32_t ANoCoursNormal) {
    TBaseXiBrv* b = Base();
    const TypeDomaine semaines = ADomaine * CDomainePlein;
    if (semaines.EstVide()) throw EArgumentInvalide(u"Fractionnement doit laisser un résidu");
    TypeCours s;
    LireCours(ASubstitut, s);
    if (!EstSubstitut(s.StatutCours)) throw EArgumentInvalide(u"Pas un substitut");
    if (!(semaines <= s.DomaineCours) || semaines == s.DomaineCours)
        throw EArgumentInvalide(u"Fractionnement substitut: mauvais domaine");
    if (s.Place >= b->ParametresGrille()->PlacesParSemaine())
        throw EArgumentInvalide(u"Fractionnement sur substitut local tmp");
    uint32_t nouveau = 0;
    EnTransaction([&] {
        const uint32_t normal =
            ANoCoursNormal != 0 ? ANoCoursNormal : b->XiRelationCoursSubstitut()->CoursNormalDuSubstitut(ASubstitut);
        TypeCours copie = s;
        copie.Ident = 0;
        copie.IdentifiantCours = 0;
        copie.DomaineCours = semaines;
        copie.DomainePotentiel = semaines;
        nouveau = CreerCours(copie, false);
        if (nouveau == 0) return;
        Substituts()->TransfererRelationsCoursRessource(ASubstitut, nouveau, semaines, semaines, false);
        TInfosTransfertCours transfert(b);
        transfert.AjouterInfos(ASubstitut, semaines);
        transfert.EffectuerTransfert(nouveau, semaines);
        EnleverDomaineSubstitutCoeur(ASubstitut, semaines, 0, true);
        if (normal != 0) {
            ComPtr<IServiceRelationCoursSubstitut> relations;
            GetServiceRelationCoursSubstitut(GetListeProxiesServices(), relations);
            uint32_t lien = 0;
            relations->Creer(normal, nouveau, semaines, lien);
        }
    });
    return nouveau;
}

// Changes on some weeks -------------------------------------------------------------------------

void TServiceSubstitutDirect::ModifierSubstitutSurDomaine(uint32_t ANoSubstitut, const TypeDomaine& ADomaine,
                                                          const std::function<void(TypeCours&)>& AModification) {
    EnTransaction([&] {
        TypeCours s;
        LireCours(ANoSubstitut, s);
        const TypeDomaine reste = s.DomaineCours - ADomaine * CDomainePlein;
        if (!reste.EstVide()) FractionnerSubstitut(ANoSubstitut, reste, 0);
        LireCours(ANoSubstitut, s);
        AModification(s);
        ModifierCours(ANoSubstitut, s);
        CompacterSubstitutCoeur(ANoSubstitut);
    });
}

void TServiceSubstitutDirect::PermanenceSubstitut(uint32_t ANoSubstitut, const TypeDomaine& ADomaine,
                                                  bool ADomaineAAjouter) {
    TBaseXiBrv* b = Base();
    VerifierReferenceArgument(b->XiCours(), ANoSubstitut, false);
    VerifierDroitCours(b, ANoSubstitut, true);
    TypeCours s;
    LireCours(ANoSubstitut, s);
    if (!EstSubstitut(s.StatutCours))
        throw EArgumentInvalide(u"Erreur : impossible de mettre en permanence un cours annuel");
    ModifierSubstitutSurDomaine(ANoSubstitut, ADomaine, [&](TypeCours& ACours) {
        ACours.StatutCours = ADomaineAAjouter ? EnseignementPermanence : EnseignementRemplacement;
    });
}

void TServiceSubstitutDirect::ModifierPonderationSubstitut(uint32_t ANoSubstitut, uint32_t APonderation,
                                                           const TypeDomaine& ADomaine) {
    TBaseXiBrv* b = Base();
    VerifierReferenceArgument(b->XiCours(), ANoSubstitut, false);
    VerifierDroitCours(b, ANoSubstitut, true);
    TypeCours s;
    LireCours(ANoSubstitut, s);
    if (!EstSubstitut(s.StatutCours) || APonderation == 0 || !b->XiPonderation()->Existe(APonderation))
        throw EArgumentInvalide(u"");
    ModifierSubstitutSurDomaine(ANoSubstitut, ADomaine,
                                [&](TypeCours& ACours) { ACours.NumeroPonderation = APonderation; });
}

void TServiceSubstitutDirect::ModifierMatiereSubstitut(uint32_t ANoCoursModele, uint32_t AMatiere, uint32_t APourProf,
                                                       const TypeDomaine& ADomaine, uint32_t& ACoursResultat) {
    TBaseXiBrv* b = Base();
    ACoursResultat = 0;
    VerifierReferenceArgument(b->XiCours(), ANoCoursModele, false);
    VerifierReferenceArgument(b->XiMatiere(), AMatiere, false);
    VerifierReferenceArgument(b->XiProfesseur(), APourProf, true);
    VerifierDroitCours(b, ANoCoursModele, true);
    const TypeDomaine semaines = ADomaine * CDomainePlein;
    uint32_t resultat = 0;
    EnTransaction([&] {
        TypeCours modele;
        LireCours(ANoCoursModele, modele);
        if (modele.StatutCours != EnseignementNormal) {
            resultat = ANoCoursModele;
            const TypeDomaine reste = modele.DomaineCours - semaines;
            if (!reste.EstVide()) FractionnerSubstitut(ANoCoursModele, reste, 0);
        } else {
            CreerSubstitutPlace(ANoCoursModele, semaines, semaines, b->XiCours()->PlaceEffective(modele), modele.Duree,
                                false, resultat, false, true);
        }
        TypeCours r;
        LireCours(resultat, r);
        TXiRelationCoursRessource* liens = b->XiRelationCoursRessource();
        uint32_t lienDuProf = 0;
        uint32_t professeurs = 0;
        for (uint32_t l : liens->NumerosRelationsDuCours(resultat)) {
            TypeRelationCoursRessource lien;
            liens->LireArticle(l, lien);
            if (lien.GenreRessource != Professeur || lien.DomaineRelation.EstDisjoint(semaines)) continue;
            ++professeurs;
            if (lien.NumeroRessource == APourProf && lienDuProf == 0) lienDuProf = l;
        }
        if (APourProf != 0 && professeurs > 1) {
            if (lienDuProf != 0) {
                TypeRelationCoursRessource lien;
                liens->LireArticle(lienDuProf, lien);
                lien.NumeroMatiere = AMatiere;
                ModifierRelation(lienDuProf, lien);
            }
        } else {
            r.NumeroMatiere = AMatiere;
            ModifierCours(resultat, r);
            if (APourProf != 0 && lienDuProf != 0) {
                // The teacher takes the course's subject.
                TypeRelationCoursRessource lien;
                liens->LireArticle(lienDuProf, lien);
                lien.NumeroMatiere = b->XiMatiere()->NumeroMatiereVide();
                ModifierRelation(lienDuProf, lien);
            }
        }
        CompacterSubstitutCoeur(resultat);
    });
    ACoursResultat = resultat;
}

void TServiceSubstitutDirect::TransformerCoursDeSubstitutionEnExceptionnels(const TypeNumerosEtDomaines& ACoursEtDomaines) {
    TBaseXiBrv* b = Base();
    for (const TypeNumeroEtDomaine& e : ACoursEtDomaines) {
        VerifierReferenceArgument(b->XiCours(), e.Numero, false);
        VerifierDroitCours(b, e.Numero, true);
    }
    ComPtr<IServiceSubstitut> substituts = Substituts();
    TXiRelationCoursSubstitut* substitutions = b->XiRelationCoursSubstitut();
    EnTransaction([&] {
        for (const TypeNumeroEtDomaine& e : ACoursEtDomaines) {
            for (uint32_t l : substitutions->NumerosRelationsDuCoursSubstitut(e.Numero)) {
                TypeCours r;
                if (!substitutions->Existe(l) || !TryLireCours(e.Numero, r)) continue;
                TypeDomaine d = r.DomaineCours;
                if (substitutions->GetDomaineSubstitution(l).NombreSemaines() > 1) d = d * e.Domaine;
                d = d * CDomainePlein;
                if (d.EstVide()) continue;
                const uint32_t tmp = substituts->CreerSubstitutTmp(e.Numero, d, d, r.Duree);
                try {
                    TInfosTransfertCours transfert(b);
                    transfert.AjouterInfos(e.Numero, d);
                    uint32_t ref = 0;
                    const uint32_t nouveau = substituts->PoserSubstitutTmp(tmp, ref, CDomaineVide, r.Place, false, true);
                    if (nouveau != 0) transfert.EffectuerTransfert(nouveau, d);
                } catch (...) {
                    substituts->LibererSubstitutTmp(tmp);
                    throw;
                }
                substituts->LibererSubstitutTmp(tmp);
            }
        }
    });
}

// Arrangements moved or removed -------------------------------------------------------------------

void TServiceSubstitutDirect::TransfererAnnulations(uint32_t ASource, uint32_t ACible, const TypeDomaine& ADomaine) {
    TXiAnnulationCours* annulations = Base()->XiAnnulationCours();
    ComPtr<IServiceAnnulationCoursDirect> direct;
    GetServiceDeListe(GetListeProxiesServices(), direct);
    ComPtr<IServiceAnnulationCours> regles;
    GetServiceDeListe(GetListeProxiesServices(), regles);
    for (uint32_t n : annulations->NumerosAnnulationsDuCours(ASource)) {
        TypeAnnulationCours a;
        if (!annulations->TryLireArticle(n, a) || a.DomaineAnnulation.EstDisjoint(ADomaine)) continue;
        direct->ModifierDomaine(n, ADomaine, CDomaineVide);
        // Those of an absence are made again from the absences themselves.
        if (a.GenreCauseAnnulation != cacAbsence)
            regles->AjouterPourLeCours(ACible, a.GenreCauseAnnulation, a.NumeroCauseAnnulation,
                                       a.DomaineAnnulation * ADomaine);
    }
}

void TServiceSubstitutDirect::AnnulerCoursSurAbsences(uint32_t ACours) {
    TBaseXiBrv* b = Base();
    TypeCours c;
    if (!TryLireCours(ACours, c) || c.StatutCours != EnseignementNormal || b->XiAbsenceRessource()->NombreArticles() == 0)
        return;
    const uint32_t place = b->XiCours()->PlaceEffective(c);
    if (place >= b->ParametresGrille()->PlacesParSemaine()) return;
    const TypePlaceEtDuree e = InitPlaceEtDuree(place, c.Duree, c.Periode, c.DomaineCours * CDomainePlein);
    TypeAssociationAbsenceDomaine absences;
    TXiRelationCoursRessource* liens = b->XiRelationCoursRessource();
    for (uint32_t l : liens->NumerosRelationsDuCours(ACours)) {
        TypeRelationCoursRessource r;
        liens->LireArticle(l, r);
        b->RequetesAbsenceRessource()->RessourceAbsenteSurCours(r.GenreRessource, r.NumeroRessource, e, &absences);
    }
    for (const auto& [absence, semaines] : absences) {
        const TypeDomaine d = semaines * c.DomaineCours;
        if (d.EstVide()) continue;
        TypeDomaine annule;
        TCardinalDynArray crees;
        AnnulerCours(ACours, d, cacAbsence, absence, {}, annule, crees);
    }
}

bool TServiceSubstitutDirect::TransfererSubstitutions(uint32_t ASource, uint32_t ACible, const TypeDomaine& ADomaine) {
    TXiRelationCoursSubstitut* substitutions = Base()->XiRelationCoursSubstitut();
    ComPtr<IServiceRelationCoursSubstitut> relations;
    GetServiceRelationCoursSubstitut(GetListeProxiesServices(), relations);
    for (uint32_t l : substitutions->NumerosRelationsDuCoursNormal(ASource)) {
        TypeRelationCoursSubstitut lien;
        if (!substitutions->TryLireArticle(l, lien)) continue;
        const TypeDomaine i = lien.Domaine * ADomaine;
        if (i.EstVide()) continue;
        uint32_t q = lien.NumeroCoursSubstitut;
        if (lien.Domaine <= ADomaine) {
            relations->Supprimer(l);
            uint32_t cree = 0;
            relations->Creer(ACible, q, i, cree);
        } else {
            relations->ModifierDomaine(l, ADomaine, CDomaineVide);
            q = FractionnerSubstitut(q, i, ACible);
            if (q == 0) return false;
        }
        CompacterSubstitutCoeur(q);
    }
    return true;
}

void TServiceSubstitutDirect::TransfererAmenagementsCours(uint32_t ADepuisCours, uint32_t AVersCours,
                                                          const TypeDomaine& ADomaine) {
    TBaseXiBrv* b = Base();
    VerifierReferenceArgument(b->XiCours(), ADepuisCours, false);
    VerifierReferenceArgument(b->XiCours(), AVersCours, false);
    VerifierDroitCours(b, ADepuisCours, true);
    VerifierDroitCours(b, AVersCours, true);
    TypeCours depuis, vers;
    LireCours(ADepuisCours, depuis);
    LireCours(AVersCours, vers);
    if (depuis.Parente != vers.Parente) throw EArgumentInvalide(u"Transfert entre cours de parentés différentes");
    const TypeDomaine semaines = ADomaine * CDomainePlein;
    std::vector<std::pair<uint32_t, uint32_t>> paires;
    if (depuis.Parente == CoursPere) {
        // A child without a teacher has none to be matched by: it keeps its arrangements.
        paires = PairesSeancesTransfert(b, ADepuisCours, AVersCours, false);
    } else {
        paires.emplace_back(ADepuisCours, AVersCours);
    }
    EnTransaction([&] {
        for (const auto& [s, t] : paires) TransfererAnnulations(s, t, semaines);
        for (const auto& [s, t] : paires) AnnulerCoursSurAbsences(t);
        for (const auto& [s, t] : paires)
            if (!TransfererSubstitutions(s, t, semaines)) break;
    });
}

void TServiceSubstitutDirect::SupprimerAmenagementsALaSemaine(uint32_t ANumeroCours, bool AConserverLesAnnulations,
                                                              bool AConserverLesMemos,
                                                              bool AConserverAnnulationsPourFairePlace,
                                                              const TypeDomaine& ADomaineConcerne) {
    TBaseXiBrv* b = Base();
    VerifierReferenceArgument(b->XiCours(), ANumeroCours, false);
    VerifierDroitCours(b, ANumeroCours, true);
    const TypeDomaine semaines = ADomaineConcerne * CDomainePlein;
    EnTransaction([&] {
        TXiRelationCoursSubstitut* substitutions = b->XiRelationCoursSubstitut();
        for (uint32_t l : substitutions->NumerosRelationsDuCoursNormal(ANumeroCours)) {
            TypeRelationCoursSubstitut lien;
            if (!substitutions->TryLireArticle(l, lien) || lien.Domaine.EstDisjoint(semaines) ||
                !b->XiCours()->Existe(lien.NumeroCoursSubstitut))
                continue;
            if (lien.Domaine.NombreSemaines() == 1 || lien.Domaine <= semaines)
                SupprimerSubstitutPar(lien.NumeroCoursSubstitut, 0);
            else
                ModifierDomaineSubstitut(lien.NumeroCoursSubstitut, lien.Domaine - semaines);
        }
        if (!AConserverLesMemos) {
            ComPtr<IServiceMemoCours> memos;
            GetServiceMemoCours(GetListeProxiesServices(), memos);
            memos->CorrigerDomainesPourCours(ANumeroCours);
        }
        if (AConserverLesAnnulations) return;
        std::vector<uint32_t> cours{ANumeroCours};
        TypeCours lu;
        LireCours(ANumeroCours, lu);
        if (lu.Parente == CoursPere)
            for (uint32_t f : b->XiCours()->NumerosCoursFils(ANumeroCours)) cours.push_back(f);
        ComPtr<IServiceAnnulationCoursDirect> direct;
        GetServiceDeListe(GetListeProxiesServices(), direct);
        TXiAnnulationCours* annulations = b->XiAnnulationCours();
        bool pourFairePlaceGardees = false;
        for (uint32_t c : cours)
            for (uint32_t n : annulations->NumerosAnnulationsDuCours(c)) {
                TypeAnnulationCours a;
                if (!annulations->TryLireArticle(n, a)) continue;
                if (a.GenreCauseAnnulation == cacPourFairePlace && AConserverAnnulationsPourFairePlace) {
                    pourFairePlaceGardees = true;
                    continue;
                }
                if (!a.DomaineAnnulation.EstDisjoint(semaines)) direct->ModifierDomaine(n, semaines, CDomaineVide);
            }
        if (pourFairePlaceGardees) MettreAJourAnnulationsPourFairePlace(semaines);
    });
}

void TServiceSubstitutDirect::SupprimerCoursDeSubstitutionEtAnnulations(const TypeNumerosEtDomaines& ACoursEtDomaines,
                                                                        const TypeNumerosEtDomaines& AAnnulationsEtDomaines) {
    TBaseXiBrv* b = Base();
    for (const TypeNumeroEtDomaine& e : ACoursEtDomaines) {
        VerifierReferenceArgument(b->XiCours(), e.Numero, false);
        VerifierDroitCours(b, e.Numero, true);
    }
    for (const TypeNumeroEtDomaine& e : AAnnulationsEtDomaines) VerifierReferenceArgument(b->XiAnnulationCours(), e.Numero, false);
    if (ACoursEtDomaines.empty()) VerifierDroitCours(b, 0, true);
    EnTransaction([&] {
        VerrouillerMajAnnulationsPourFairePlace();
        try {
            for (const TypeNumeroEtDomaine& e : ACoursEtDomaines)
                if (b->XiCours()->Existe(e.Numero)) EnleverDomaineSubstitutCoeur(e.Numero, e.Domaine, 0, false);
            TXiAnnulationCours* annulations = b->XiAnnulationCours();
            for (const TypeNumeroEtDomaine& e : AAnnulationsEtDomaines) {
                TypeAnnulationCours a;
                if (!annulations->TryLireArticle(e.Numero, a)) continue;
                try {
                    DesannulerCours(a.NumeroCours, e.Domaine, a.GenreCauseAnnulation, a.NumeroCauseAnnulation, true);
                } catch (const EErreurPoseSubstitut&) {
                    // Room cannot be made for this course again: the next cancellation follows.
                }
            }
        } catch (...) {
            DeverrouillerMajAnnulationsPourFairePlace();
            throw;
        }
        DeverrouillerMajAnnulationsPourFairePlace();
    });
}

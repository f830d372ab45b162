#include "queries/notes/RequetesServiceNotation.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Brevet.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/eleves/RequetesGroupe.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_NoteDEleve.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationDevoirService.h"
#include "tables/marks/TableBrv_RelationNiveauMetaMatiere.h"
#include "tables/marks/TableBrv_RelationNiveauPeriodeNotation.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableBrv_RelationProfMetaMatiere.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_Service.h"

#include <algorithm>

TLX_CLASS_IMPL(TRequetesServiceNotation)

uint32_t TRequetesServiceNotation::ServiceEffectif(uint32_t AService) {
    TypeService s;
    if (!FServices->TryLireArticle(AService, s)) return AService;
    if (s.NumeroClasse != 0 && s.NumeroGroupe != 0) {
        const uint32_t pere = FServices->NumeroServicePereDuRecord(s);
        if (pere != 0) return pere;
    }
    return AService;
}

TypeEnsembleCardinal TRequetesServiceNotation::SousServices(uint32_t AService) {
    TypeEnsembleCardinal r = FServices->EnsembleSousServices(AService);
    r.Remove(AService);
    return r;
}

bool TRequetesServiceNotation::LienActif(uint32_t APeriode, uint32_t AService) {
    TypeRelationPeriodeNotationService lien;
    const uint32_t n = FPeriodesServices->NumeroDeRelation(APeriode, AService);
    return n != 0 && FPeriodesServices->TryLireArticle(n, lien) && lien.PeriodeActive;
}

// --- Assignments of a pupil ---

bool TRequetesServiceNotation::RelationDevoirDeLEleve(uint32_t AEleve, uint32_t ADevoir,
                                                      TypeRelationDevoirService& ARelation) {
    TypeDevoir devoir;
    if (!FDevoirs->TryLireArticle(ADevoir, devoir)) return false;
    const TypeEnsembleCardinal classes = FEleves->ClassesDeLEleveALaDate(AEleve, devoir.DateDevoir);
    if (classes.Count() != 1) return false;
    const uint32_t classe = classes.GetItems().front();
    TypeService service;
    for (uint32_t n : FRelationsDevoir->RelationsDuDevoir(ADevoir)) {
        if (!FRelationsDevoir->TryLireArticle(n, ARelation)) continue;
        if (FServices->TryLireArticle(ARelation.NumeroService, service) && service.NumeroClasse == classe)
            return true;
    }
    return false;
}

uint32_t TRequetesServiceNotation::RelationDevoirPourLEleve(uint32_t AEleve, uint32_t ADevoir) {
    TypeRelationDevoirService lien;
    return RelationDevoirDeLEleve(AEleve, ADevoir, lien)
               ? FRelationsDevoir->NumeroDeRelation(lien.NumeroDevoir, lien.NumeroService)
               : 0;
}

uint32_t TRequetesServiceNotation::ServiceDuDevoirPourLEleve(uint32_t AEleve, uint32_t ADevoir) {
    TypeRelationDevoirService lien;
    return RelationDevoirDeLEleve(AEleve, ADevoir, lien) ? lien.NumeroService : 0;
}

// --- Services of a pupil ---

void TRequetesServiceNotation::CollecterServices(uint32_t AEleve, bool AMasquerHistoireDesArts, TDateTime AD1,
                                                 TDateTime AD2, std::vector<uint32_t>& AServices) {
    TypeEnsembleCardinal vus;
    const bool masquer = AMasquerHistoireDesArts && FBrevet->Valeurs().MasquerMatiereHistoireDesArts;
    auto ajouter = [&](uint32_t AService) {
        if (masquer) {
            TypeMetaMatiere meta;
            const uint32_t numeroMeta = FServices->NumeroMetaMatiereDuService(AService);
            if (numeroMeta != 0 && FMetaMatieres->TryLireArticle(numeroMeta, meta) &&
                meta.OrigineCreation == OCMM_Pre_HistoireDesArts)
                return;
        }
        if (vus.Add(AService)) AServices.push_back(AService);
    };
    for (uint32_t classe : FEleves->ClassesDeLEleve(AEleve, AD1, AD2)) {
        for (uint32_t s : FServices->NumerosServicesDeLaClasse(classe, false)) ajouter(s);
        for (const TypeIntervalDateTime& p : FEleves->PeriodesDeLEleveDansLaClasse(AEleve, classe, AD1, AD2, true))
            for (uint32_t groupe : FEleves->GroupesDeLEleve(AEleve, 0, p.DateDebut, p.DateFin))
                for (uint32_t s : FServices->NumerosServicesDuGroupeDeLaClasse(groupe, classe, true)) ajouter(s);
    }
}

TypeEnsembleCardinal TRequetesServiceNotation::ServicesDeLEleve(uint32_t AEleve, bool AMasquerHistoireDesArts,
                                                                TDateTime AD1, TDateTime AD2) {
    std::vector<uint32_t> services;
    CollecterServices(AEleve, AMasquerHistoireDesArts, AD1, AD2, services);
    TypeEnsembleCardinal r;
    r.AddNotSorted(services);
    return r;
}

std::vector<uint32_t> TRequetesServiceNotation::ServicesMatiereDeLEleve(uint32_t AEleve) {
    std::vector<uint32_t> services;
    CollecterServices(AEleve, false, FAnnee->PremiereDate(), FAnnee->DerniereDate(), services);
    std::erase_if(services, [&](uint32_t AService) {
        TypeService s;
        return !FServices->TryLireArticle(AService, s) || s.GenreService != GS_Matiere ||
               !FMatieres->Existe(s.NumeroMatiere);
    });
    return services;
}

bool TRequetesServiceNotation::ServiceAvecNotes(uint32_t AService) {
    TypeRelationDevoirService lien;
    for (uint32_t n : FRelationsDevoir->RelationsDuService(AService))
        if (FRelationsDevoir->TryLireArticle(n, lien) && !FNotes->NotesDuDevoir(lien.NumeroDevoir).empty())
            return true;
    return false;
}

// --- Services in periods ---

bool TRequetesServiceNotation::ServiceNoteDansLaSelection(uint32_t AService, const TypeSelectionPeriode& ASelection) {
    if (!FServices->Existe(AService)) return true;
    const uint32_t service = ServiceEffectif(AService);
    switch (ASelection.Genre) {
    case TypeGenreNotation::Aucun:
    case TypeGenreNotation::Annuelle:
        return true;
    case TypeGenreNotation::Trimestrielle:
        for (uint32_t i = 0; i < TXiPeriodeNotation::NombrePeriodesOfficielles; ++i) {
            const uint32_t periode = FPeriodes->GetPeriodeOfficielle(i);
            if (periode != 0 && LienActif(periode, service)) return true;
        }
        return false;
    case TypeGenreNotation::Semestrielle:
    case TypeGenreNotation::Multiple:
        break;
    }
    TypeRelationPeriodeNotationService lien;
    const uint32_t n = FPeriodesServices->NumeroDeRelation(ASelection.Periode, service);
    return n == 0 || !FPeriodesServices->TryLireArticle(n, lien) || lien.PeriodeActive;
}

std::vector<uint32_t> TRequetesServiceNotation::SousServicesNotes(uint32_t AService,
                                                                  const TypeSelectionPeriode& ASelection) {
    if (!ServiceNoteDansLaSelection(AService, ASelection)) return {};
    return SousServices(AService).GetItems();
}

bool TRequetesServiceNotation::ServiceActifDansLaPeriode(uint32_t APeriode, uint32_t AService) {
    return APeriode == 0 || LienActif(APeriode, ServiceEffectif(AService));
}

bool TRequetesServiceNotation::Cloture(uint32_t APeriode, uint32_t AService, bool ANotes) {
    TypeService s;
    if (!FServices->TryLireArticle(AService, s)) return false;
    auto classeCloturee = [&](uint32_t AClasse) {
        return ANotes ? FPeriodesClasses->NotesCloturees(APeriode, AClasse)
                      : FPeriodesClasses->AppreciationsCloturees(APeriode, AClasse);
    };
    if (s.NumeroClasse != 0) return classeCloturee(s.NumeroClasse);
    for (uint32_t fils : FServices->NumerosServicesFils(AService))
        if (const uint32_t classe = FServices->NumeroClasseDuService(fils); classe != 0 && classeCloturee(classe))
            return true;
    return false;
}

bool TRequetesServiceNotation::NotesClotureesDuService(uint32_t APeriode, uint32_t AService) {
    if (!FServices->Existe(AService) || !ServiceActifDansLaPeriode(APeriode, AService)) return false;
    return Cloture(APeriode, AService, true);
}

bool TRequetesServiceNotation::AppreciationsClotureesDuService(uint32_t APeriode, uint32_t AService) {
    return Cloture(APeriode, AService, false);
}

uint32_t TRequetesServiceNotation::RelationPeriodeDuService(const TypeSelectionPeriode& ASelection,
                                                            uint32_t AService) {
    if (ASelection.Genre == TypeGenreNotation::Aucun || ASelection.Periode == 0) return 0;
    return FPeriodesServices->NumeroDeRelationEffective(ASelection.Periode, AService);
}

bool TRequetesServiceNotation::NotesSupA10DuService(const TypeSelectionPeriode& ASelection, uint32_t AService) {
    TypeRelationPeriodeNotationService lien;
    const uint32_t n = RelationPeriodeDuService(ASelection, AService);
    return n != 0 && FPeriodesServices->TryLireArticle(n, lien) && lien.UniquementNotesSupA10;
}

bool TRequetesServiceNotation::ServicesActifsDansLaPeriode(uint32_t APeriode, uint32_t AServiceA,
                                                           uint32_t AServiceB, bool ASansTest, bool& ATousActifs) {
    ATousActifs = ServiceActifDansLaPeriode(APeriode, AServiceA) && ServiceActifDansLaPeriode(APeriode, AServiceB);
    return ASansTest || ATousActifs;
}

std::vector<uint32_t> TRequetesServiceNotation::RelationsPeriodeOuvertesDuService(uint32_t AService) {
    std::vector<uint32_t> r;
    TypeService s;
    if (!FServices->TryLireArticle(AService, s)) return r;
    TypeRelationPeriodeNotationService lien;
    for (uint32_t n : FPeriodesServices->RelationsDuService(AService))
        if (FPeriodesServices->TryLireArticle(n, lien) &&
            (s.NumeroClasse == 0 || !FPeriodesClasses->NotesCloturees(lien.NumeroPeriodeNotation, s.NumeroClasse)))
            r.push_back(n);
    return r;
}

// --- Levels ---

uint32_t TRequetesServiceNotation::NiveauDuService(uint32_t AService) {
    TypeService s;
    if (!FServices->TryLireArticle(AService, s)) return 0;
    if (s.NumeroClasse != 0) return FClasses->GetNumeroNiveau(s.NumeroClasse);
    if (s.NumeroGroupe == 0) return 0;
    return FGroupes->NiveauDesElevesDuGroupe(s.NumeroGroupe, FAnnee->PremiereDate(), FAnnee->DerniereDate());
}

TypeEnsembleCardinal TRequetesServiceNotation::NiveauxDuService(uint32_t AService) {
    TypeEnsembleCardinal r;
    TypeService s;
    if (!FServices->TryLireArticle(AService, s)) return r;
    if (s.NumeroClasse != 0) {
        if (const uint32_t niveau = FClasses->GetNumeroNiveau(s.NumeroClasse); niveau != 0) r.Add(niveau);
    } else if (s.NumeroGroupe != 0) {
        r = FGroupes->NiveauxDuGroupe(s.NumeroGroupe);
    }
    return r;
}

std::vector<uint32_t> TRequetesServiceNotation::ServicesDuNiveauEtDeLaMetaMatiere(uint32_t ANiveau,
                                                                                  uint32_t AMetaMatiere) {
    std::vector<uint32_t> r;
    for (uint32_t matiere : FMatieres->NumerosMatieresDeLaMetaMatiere(AMetaMatiere))
        for (uint32_t service : FServices->NumerosServicesDeLaMatiere(matiere))
            if (NiveauDuService(service) == ANiveau) r.push_back(service);
    return r;
}

TypeEnsembleCardinal TRequetesServiceNotation::NiveauxDeLaMatiere(uint32_t AMatiere) {
    TypeEnsembleCardinal r;
    for (uint32_t service : FServices->NumerosServicesDeLaMatiere(AMatiere)) r.Add(NiveauxDuService(service));
    return r;
}

TypeEnsembleCardinal TRequetesServiceNotation::NiveauxDeLaMetaMatiere(uint32_t AMetaMatiere) {
    TypeEnsembleCardinal r;
    for (uint32_t matiere : FMatieres->NumerosMatieresDeLaMetaMatiere(AMetaMatiere)) r.Add(NiveauxDeLaMatiere(matiere));
    return r;
}

uint32_t TRequetesServiceNotation::RelationNiveauMetaMatiereDuService(uint32_t AService) {
    if (!FServices->Existe(AService)) return 0;
    return FNiveauxMetaMatieres->NumeroDeRelation(FServices->NumeroMetaMatiereDuService(AService),
                                                  NiveauDuService(AService));
}

uint32_t TRequetesServiceNotation::RelationProfMetaMatiereDuService(uint32_t AService) {
    TypeService s;
    if (!FServices->TryLireArticle(AService, s)) return 0;
    return FProfsMetaMatieres->NumeroDeRelation(FServices->NumeroMetaMatiereDuService(AService),
                                                NiveauDuService(AService), s.NumeroProfesseur);
}

uint32_t TRequetesServiceNotation::RelationProfMetaMatiereDuDevoir(uint32_t ADevoir, uint32_t& AService) {
    AService = FRelationsDevoir->PremierServiceDuDevoir(ADevoir);
    return AService != 0 ? RelationProfMetaMatiereDuService(AService) : 0;
}

bool TRequetesServiceNotation::EnseigneLaMetaMatiereAuNiveau(uint32_t AProfesseur, uint32_t AMetaMatiere,
                                                             uint32_t ANiveau) {
    // A sub-service's subject is its sub-subject's subject.
    for (uint32_t service : FServices->NumerosServicesDuProfesseur(AProfesseur))
        if (FServices->NumeroMetaMatiereDuService(service) == AMetaMatiere &&
            NiveauxDuService(service).Contains(ANiveau))
            return true;
    return false;
}

TypeEnsembleCardinal TRequetesServiceNotation::ProfesseursDesSousServices(uint32_t AService, bool& APlusieurs,
                                                                          bool& ASansLeSien) {
    TypeEnsembleCardinal r;
    TypeService s;
    for (uint32_t sousService : SousServices(AService))
        if (FServices->TryLireArticle(sousService, s) && s.NumeroProfesseur != 0) r.Add(s.NumeroProfesseur);
    APlusieurs = r.Count() > 1;
    ASansLeSien = r.Count() > 0 && FServices->TryLireArticle(AService, s) && !r.Contains(s.NumeroProfesseur);
    return r;
}

// --- Locking of assignments ---

bool TRequetesServiceNotation::RelationDevoirServiceCloturee(uint32_t ARelation) {
    TypeRelationDevoirService lien;
    if (!FRelationsDevoir->TryLireArticle(ARelation, lien)) return false;
    auto cloturee = [&](uint32_t APeriode) {
        return APeriode != 0 && NotesClotureesDuService(APeriode, lien.NumeroService);
    };
    return cloturee(lien.NumeroPeriodeNotationPrincipale) || cloturee(lien.NumeroPeriodeNotationSecondaire);
}

uint8_t TRequetesServiceNotation::EtatVerrouillageDevoir(uint32_t ADevoir) {
    TypeDevoir devoir;
    if (!FDevoirs->TryLireArticle(ADevoir, devoir)) return 0;
    uint8_t etat = devoir.Verrouille ? 1 : 0;
    for (uint32_t n : FRelationsDevoir->RelationsDuDevoir(ADevoir))
        if (RelationDevoirServiceCloturee(n)) {
            etat |= 2;
            break;
        }
    return etat;
}

// --- Periods ---

TypePeriodeDeNotation TRequetesServiceNotation::PeriodeOfficielleALaDate(TypeGenreNotation AGenre,
                                                                         TDateTime ADate) const {
    TypePeriodeDeNotation r;
    if (ADate < FAnnee->PremiereDate() || ADate >= FAnnee->DerniereDate()) return r;
    // An official period's end date is the first day of the next one (the periods table
    // reads it so too).
    if (AGenre == TypeGenreNotation::Trimestrielle) {
        r.GenreNotation = AGenre;
        r.NotationTrimestrielle = ADate < FAnnee->GetDateFinPeriodeNotation(PremierTrimestre) ? Trimestre1
                                  : ADate < FAnnee->GetDateFinPeriodeNotation(SecondTrimestre) ? Trimestre2
                                                                                               : Trimestre3;
    } else if (AGenre == TypeGenreNotation::Semestrielle) {
        r.GenreNotation = AGenre;
        r.NotationSemestrielle =
            ADate < FAnnee->GetDateFinPeriodeNotation(PremierSemestre) ? Semestre1 : Semestre2;
    }
    return r;
}

uint32_t TRequetesServiceNotation::PeriodeDesInfos(const TypePeriodeDeNotation& AInfos) {
    if (AInfos.GenreNotation == TypeGenreNotation::Aucun) return 0;
    TypePeriodeNotation cle{};
    cle.InfosPeriodeNotation = AInfos;
    return FPeriodes->IndexInfos->Chercher(cle, 1);
}

bool TRequetesServiceNotation::PeriodeEquivalente(uint32_t& APeriode, TypeGenreNotation AGenre, TDateTime ADate) {
    if (ADate > 0) {
        if (const uint32_t n = PeriodeDesInfos(PeriodeOfficielleALaDate(AGenre, ADate)); n != 0) {
            APeriode = n;
            return true;
        }
    }
    TypePeriodeNotation p;
    if (!FPeriodes->TryLireArticle(APeriode, p)) return false;
    const TypePeriodeDeNotation& infos = p.InfosPeriodeNotation;
    TypePeriodeDeNotation cible{AGenre, Trimestre1, Semestre1};
    if (infos.GenreNotation == TypeGenreNotation::Trimestrielle) {
        if (AGenre == TypeGenreNotation::Semestrielle && infos.NotationTrimestrielle == Trimestre3)
            cible.NotationSemestrielle = Semestre2;
    } else if (infos.GenreNotation == TypeGenreNotation::Semestrielle) {
        if (AGenre == TypeGenreNotation::Trimestrielle && infos.NotationSemestrielle == Semestre2)
            cible.NotationTrimestrielle = Trimestre3;
    } else {
        return false;
    }
    const uint32_t n = PeriodeDesInfos(cible);
    if (n == 0) return false;
    APeriode = n;
    return true;
}

uint32_t TRequetesServiceNotation::PeriodeCouranteDeLaClasse(uint32_t AClasse, TDateTime ADate) {
    TypeClasse classe;
    const TypeGenreNotation genre =
        FClasses->TryLireArticle(AClasse, classe) ? classe.GenreNotation : TypeGenreNotation::Aucun;
    uint32_t aLaDate = 0;
    if (ADate > 0) {
        aLaDate = PeriodeDesInfos(PeriodeOfficielleALaDate(genre, ADate));
        if (aLaDate != 0 && !FPeriodesClasses->NotesCloturees(aLaDate, AClasse)) return aLaDate;
    }
    uint32_t meilleure = 0;
    TDateTime finMeilleure = 0;
    TypePeriodeNotation p;
    for (uint32_t n : *FPeriodes) {
        if (!FPeriodes->TryLireArticle(n, p) || p.InfosPeriodeNotation.GenreNotation != genre) continue;
        if (FPeriodesClasses->NotesCloturees(n, AClasse) || FPeriodes->DateDebutEffective(n) < ADate) continue;
        const TDateTime fin = FPeriodes->DateFinEffective(n);
        if (meilleure == 0 || fin < finMeilleure) {
            meilleure = n;
            finMeilleure = fin;
        }
    }
    if (meilleure != 0) return meilleure;
    if (aLaDate != 0) return aLaDate;
    return FPeriodes->PremierePeriodeOfficielleDuGenre(genre);
}

bool TRequetesServiceNotation::PeriodeOuverteAuNiveauDeLaClasse(uint32_t APeriode, uint32_t AClasse) {
    // The periods table keeps no filter of its own beyond its articles: any existing period passes.
    if (!FPeriodes->Existe(APeriode)) return false;
    TypeClasse classe;
    const uint32_t niveau = FClasses->TryLireArticle(AClasse, classe) ? classe.NumeroNiveau : 0;
    return FNiveauxPeriodes->NumeroDeRelation(APeriode, niveau) == 0;
}

#include "queries/eleves/RequetesEleve.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

#include <algorithm>
#include <cmath>

TLX_CLASS_IMPL(TRequetesEleve)

namespace {
using TLien = TypeRelationRessourceEleve;

bool GenreValide(TypeGenreRessource AGenre) {
    return AGenre == Groupe || AGenre == Classe || AGenre == PartieDivision;
}
// The resources of that kind the links reach on some day of [AD1, AD2].
TypeEnsembleCardinal RessourcesDesLiens(std::span<const TLien> ALiens, TypeGenreRessource AGenre, TDateTime AD1,
                                        TDateTime AD2) {
    TypeEnsembleCardinal r;
    for (const TLien& l : ALiens)
        if (l.GenreRessource == AGenre && TXiRelationRessourceEleve_Base::RencontreIntervalle(l, AD1, AD2))
            r.Add(l.NumeroRessource);
    return r;
}
TypeIntervalDateTime Intervalle(double ADebut, double AFin) {
    TypeIntervalDateTime i;
    i.DateDebut = ADebut;
    i.DateFin = AFin;
    return i;
}
} // namespace

// GAEV ------------------------------------------------------------------------------------------

bool TRequetesEleve::EstPartieGAEV(uint32_t APartie) const {
    return FParties->PartitionEstGaev(APartie);
}

bool TRequetesEleve::EstGroupeGAEV(uint32_t AGroupe) const {
    if (!FGroupes->Existe(AGroupe)) return false;
    // A group may hold a part of every class, and enrolments ask about the same groups over
    // and over: what the components say is kept until one of the tables it is read from moves.
    const TXiPartition* partitions = FParties->Partitions();
    const uint64_t changements[3] = {FComposantes->Changements(), FParties->Changements(),
                                     partitions ? partitions->Changements() : 0};
    if (!std::equal(std::begin(changements), std::end(changements), std::begin(FChangementsGroupesGAEV))) {
        FGroupesGAEV.clear();
        std::copy(std::begin(changements), std::end(changements), std::begin(FChangementsGroupesGAEV));
    }
    auto connu = FGroupesGAEV.find(AGroupe);
    if (connu == FGroupesGAEV.end()) {
        // One walk over the group's rows in the index; a group without any is told apart below.
        TypeRelationGroupeComposante cle{};
        cle.NumeroGroupe = AGroupe;
        TParcoursIndex<TypeRelationGroupeComposante> parcours;
        parcours.DepuisCle(FComposantes->IndexGroupeComposante, cle, 1);
        bool gaev = false;
        while (!gaev && parcours.Suivant() && parcours.Article().NumeroGroupe == AGroupe)
            gaev = parcours.Article().GenreComposante == PartieDivision &&
                   EstPartieGAEV(parcours.Article().NumeroComposante);
        connu = FGroupesGAEV.emplace(AGroupe, gaev).first;
    }
    if (connu->second) return true;
    // Without components, the group's own flag says (read each time: the groups are not among
    // the tables above).
    return FComposantes->EstSansComposante(AGroupe) && FGroupes->GetMAJAutoDepuisTlx(AGroupe);
}

uint32_t TRequetesEleve::ClasseDeLaPartie(uint32_t APartie) const {
    TypePartieDeClasse p;
    return FParties->TryLireArticle(APartie, p) ? p.NumeroClasse : 0;
}

uint32_t TRequetesEleve::SemaineDeLaDate(TDateTime ADate) const {
    bool dansAnnee;
    return uint32_t(std::max(0, FAnnee->NumeroSemaineDeDate(ADate, dansAnnee)));
}

// Pupils of a resource ----------------------------------------------------------------------

void TRequetesEleve::ElevesDeLaRessource(TypeEnsembleCardinal& AEleves, TypeGenreRessource AGenre,
                                         uint32_t ARessource, TDateTime AD1, TDateTime AD2,
                                         uint8_t AGenreAppartenance) {
    if (!GenreValide(AGenre)) return;
    const bool gaev = (AGenre == Groupe && EstGroupeGAEV(ARessource)) ||
                      (AGenre == PartieDivision && EstPartieGAEV(ARessource));
    if (AGenre != Classe) {
        if ((AGenreAppartenance == 1 && gaev) || (AGenreAppartenance == 3 && !gaev)) {
            AEleves.Clear();
            return;
        }
        if (AGenreAppartenance == 2 && gaev) {
            if (AGenre == Groupe) {
                AEleves.Clear();
                for (uint32_t classe : FComposantes->NumerosClassesDuGroupe(ARessource)) {
                    TypeEnsembleCardinal e;
                    ElevesDeLaRessource(e, Classe, classe, AD1, AD2, 2);
                    AEleves.Add(e);
                }
            } else {
                AEleves = ElevesDeLaClasse(ClasseDeLaPartie(ARessource), false, AD1, AD2);
            }
            return;
        }
    }
    switch (AGenre) {
    case Groupe:
        AEleves = ElevesDuGroupe(ARessource, AGenreAppartenance, AD1, AD2);
        break;
    case Classe:
        AEleves = ElevesDeLaClasse(ARessource, false, AD1, AD2);
        break;
    default:
        AEleves = ElevesDeLaPartie(ARessource, AGenreAppartenance, AD1, AD2);
        break;
    }
}

void TRequetesEleve::ElevesDeLaRessourceSurLAnnee(TypeEnsembleCardinal& AEleves, TypeGenreRessource AGenre,
                                                  uint32_t ARessource, uint8_t AGenreAppartenance) {
    ElevesDeLaRessource(AEleves, AGenre, ARessource, FAnnee->PremiereDate(), FAnnee->DerniereDate(),
                        AGenreAppartenance);
}

TypeEnsembleCardinal TRequetesEleve::ElevesDuGroupe(uint32_t AGroupe, uint8_t AGenreAppartenance,
                                                    TDateTime AD1, TDateTime AD2) {
    TypeEnsembleCardinal eleves;
    for (const TypeGenreRessourceEtNumero& c : FComposantes->ComposantesDuGroupe(AGroupe)) {
        TypeEnsembleCardinal e;
        ElevesDeLaRessource(e, c.Genre, c.Numero, AD1, AD2, AGenreAppartenance);
        eleves.Add(e);
    }
    return eleves;
}

TypeEnsembleCardinal TRequetesEleve::ElevesDeLaClasse(uint32_t AClasse, bool APeriodeEntiere, TDateTime AD1,
                                                      TDateTime AD2) {
    TypeEnsembleCardinal eleves = FLiens->NumerosElevesDeLaRessource(AClasse, Classe, AD1, AD2);
    if (!APeriodeEntiere) return eleves;
    TypeEnsembleCardinal entiers;
    for (uint32_t e : eleves)
        if (EleveDansLaClasse(e, AClasse, AD1, AD2, 1)) entiers.Add(e);
    return entiers;
}

TypeEnsembleCardinal TRequetesEleve::ElevesDeLaPartie(uint32_t APartie, uint8_t AGenreAppartenance,
                                                      TDateTime AD1, TDateTime AD2) {
    const bool gaev = EstPartieGAEV(APartie);
    if ((AGenreAppartenance == 1 && gaev) || (AGenreAppartenance == 3 && !gaev)) return {};
    if (AGenreAppartenance == 2 && gaev) {
        TypeEnsembleCardinal e;
        ElevesDeLaRessource(e, Classe, ClasseDeLaPartie(APartie), AD1, AD2, 2);
        return e;
    }
    return FLiens->NumerosElevesDeLaRessource(APartie, PartieDivision, AD1, AD2);
}

TypeEnsembleCardinal TRequetesEleve::ElevesDeDerniereClasse(uint32_t AClasse, TDateTime AD1, TDateTime AD2) {
    TypeEnsembleCardinal r;
    for (uint32_t e : ElevesDeLaClasse(AClasse, false, AD1, AD2))
        if (DerniereClasseDeLEleve(e, AD1, AD2) == AClasse) r.Add(e);
    return r;
}

TypeEnsembleCardinal TRequetesEleve::ElevesDeDerniereClasseSurLAnnee(uint32_t AClasse) {
    return ElevesDeDerniereClasse(AClasse, FAnnee->PremiereDate(), FAnnee->DerniereDate());
}

TypeEnsembleCardinal TRequetesEleve::ElevesDeLaClasseDansLeGroupe(uint32_t AClasse, uint32_t AGroupe,
                                                                  TDateTime AD1, TDateTime AD2) {
    TypeEnsembleCardinal r;
    TLien l;
    for (uint32_t n : FLiens->NumerosRelationsDeLaRessourceSurPeriode(Classe, AClasse, AD1, AD2)) {
        FLiens->LireArticle(n, l);
        if (r.Contains(l.NumeroEleve)) continue;
        const TDateTime de = std::max(double(l.DateDebut), double(AD1)),
                        a = std::min(double(l.DateFin), double(AD2));
        if (EleveDansLeGroupe(l.NumeroEleve, AGroupe, de, a, 0)) r.Add(l.NumeroEleve);
    }
    return r;
}

TypeEnsembleCardinal TRequetesEleve::ElevesDeLaClasseDansLeGroupeSurLAnnee(uint32_t AClasse,
                                                                           uint32_t AGroupe) {
    return ElevesDeLaClasseDansLeGroupe(AClasse, AGroupe, FAnnee->PremiereDate(), FAnnee->DerniereDate());
}

TypeEnsembleCardinal TRequetesEleve::ElevesDeLaClasseSurDomaine(uint32_t AClasse,
                                                                const TypeDomaine& ADomaine) {
    TypeEnsembleCardinal r;
    if (ADomaine.EstVide()) return r;
    for (const TypeIntervalDateTime& i : FAnnee->IntervallesDuDomaine(ADomaine))
        r.Add(ElevesDeLaClasse(AClasse, false, i.DateDebut, i.DateFin));
    return r;
}

TypeEnsembleCardinal TRequetesEleve::ElevesAffectesALaClasseSurDomaine(uint32_t AClasse,
                                                                       const TypeDomaine& ADomaine,
                                                                       TDateTime ADate) {
    TypeEnsembleCardinal r;
    for (uint32_t e : ElevesDeLaClasseSurDomaine(AClasse, ADomaine))
        if (ClasseDeLEleveSurDomaine(e, ADomaine, ADate) == AClasse) r.Add(e);
    return r;
}

bool TRequetesEleve::ElevesTousDansLaRessourceALaDate(std::span<const uint32_t> AEleves, uint32_t ARessource,
                                                      TypeGenreRessource AGenre, TDateTime ADate) {
    if (AEleves.empty()) return false;
    for (uint32_t e : AEleves)
        if (!EleveDansLaRessource(e, AGenre, ARessource, ADate, ADate, 0)) return false;
    return true;
}

// Resources of a pupil ----------------------------------------------------------------------

void TRequetesEleve::RessourcesDeLEleve(TypeEnsembleCardinal& ARessources, TypeGenreRessource AGenre,
                                        uint32_t AEleve, TDateTime AD1, TDateTime AD2,
                                        uint8_t AGenreAppartenance) {
    if (AGenre == Classe)
        ARessources = ClassesDeLEleve(AEleve, AD1, AD2);
    else if (GenreValide(AGenre))
        RessourcesDeLEleveParSesLiens(ARessources, AGenre, FLiens->RelationsDeLEleve(AEleve), AD1, AD2,
                                      AGenreAppartenance);
}

void TRequetesEleve::RessourcesDeLEleveParSesLiens(TypeEnsembleCardinal& ARessources, TypeGenreRessource AGenre,
                                                   std::span<const TLien> ALiensEleve, TDateTime AD1, TDateTime AD2,
                                                   uint8_t AGenreAppartenance) {
    switch (AGenre) {
    case Groupe:
        ARessources = GroupesDesLiens(ALiensEleve, AGenreAppartenance, AD1, AD2);
        break;
    case Classe:
        ARessources = RessourcesDesLiens(ALiensEleve, Classe, AD1, AD2);
        break;
    case PartieDivision:
        ARessources = PartiesDesLiens(ALiensEleve, AGenreAppartenance, AD1, AD2);
        break;
    default:
        break;
    }
}

TypeEnsembleCardinal TRequetesEleve::ClassesDeLEleve(uint32_t AEleve, TDateTime AD1, TDateTime AD2) {
    return FLiens->NumerosRessourcesDeLEleve(Classe, AEleve, AD1, AD2);
}

TypeEnsembleCardinal TRequetesEleve::ClassesDeLEleveSurLAnnee(uint32_t AEleve) {
    return ClassesDeLEleve(AEleve, FAnnee->PremiereDate(), FAnnee->DerniereDate());
}

TypeEnsembleCardinal TRequetesEleve::PartiesDeClasseDeLEleve(uint32_t AEleve, uint8_t AGenreAppartenance,
                                                             TDateTime AD1, TDateTime AD2) {
    return PartiesDesLiens(FLiens->RelationsDeLEleve(AEleve), AGenreAppartenance, AD1, AD2);
}

TypeEnsembleCardinal TRequetesEleve::PartiesDesLiens(std::span<const TLien> ALiensEleve, uint8_t AGenreAppartenance,
                                                     TDateTime AD1, TDateTime AD2) {
    TypeEnsembleCardinal r;
    for (uint32_t p : RessourcesDesLiens(ALiensEleve, PartieDivision, AD1, AD2)) {
        const bool gaev = EstPartieGAEV(p);
        if ((AGenreAppartenance == 1 && gaev) || (AGenreAppartenance == 3 && !gaev)) continue;
        r.Add(p);
    }
    if (AGenreAppartenance == 2)
        for (uint32_t classe : RessourcesDesLiens(ALiensEleve, Classe, AD1, AD2))
            r.Add(FParties->NumerosPartiesGaevDeLaClasse(classe));
    return r;
}

TypeEnsembleCardinal TRequetesEleve::GroupesDeLEleve(uint32_t AEleve, uint8_t AGenreAppartenance,
                                                     TDateTime AD1, TDateTime AD2) {
    return GroupesDesLiens(FLiens->RelationsDeLEleve(AEleve), AGenreAppartenance, AD1, AD2);
}

TypeEnsembleCardinal TRequetesEleve::GroupesDesLiens(std::span<const TLien> ALiensEleve, uint8_t AGenreAppartenance,
                                                     TDateTime AD1, TDateTime AD2) {
    TypeEnsembleCardinal groupes;
    for (uint32_t classe : RessourcesDesLiens(ALiensEleve, Classe, AD1, AD2))
        for (uint32_t g : FComposantes->NumerosGroupesContenant(Classe, classe)) groupes.Add(g);
    for (uint32_t partie : PartiesDesLiens(ALiensEleve, AGenreAppartenance, AD1, AD2))
        for (uint32_t g : FComposantes->NumerosGroupesContenant(PartieDivision, partie)) groupes.Add(g);
    if (AGenreAppartenance != 1 && AGenreAppartenance != 3) return groupes;
    TypeEnsembleCardinal r;
    for (uint32_t g : groupes)
        if (EstGroupeGAEV(g) == (AGenreAppartenance == 3)) r.Add(g);
    return r;
}

TypeEnsembleCardinal TRequetesEleve::GroupesDeLEleveSurLAnnee(uint32_t AEleve, uint8_t AGenreAppartenance) {
    return GroupesDeLEleve(AEleve, AGenreAppartenance, FAnnee->PremiereDate(), FAnnee->DerniereDate());
}

uint32_t TRequetesEleve::ClasseDeLEleveALaDate(uint32_t AEleve, TDateTime ADate) {
    const TypeEnsembleCardinal classes = ClassesDeLEleveALaDate(AEleve, ADate);
    return classes.Count() ? *classes.begin() : 0;
}

uint32_t TRequetesEleve::DerniereClasseDeLEleve(uint32_t AEleve, TDateTime AD1, TDateTime AD2) {
    uint32_t classe = 0;
    double fin = 0;
    TLien l;
    for (uint32_t n : FLiens->NumerosRelationsDeLEleveSurPeriode(AEleve, Classe, AD1, AD2)) {
        FLiens->LireArticle(n, l);
        if (double(l.DateFin) > fin) {
            classe = l.NumeroRessource;
            fin = l.DateFin;
        }
    }
    return classe;
}

uint32_t TRequetesEleve::DerniereClasseDeLEleveSurLAnnee(uint32_t AEleve) {
    return DerniereClasseDeLEleve(AEleve, FAnnee->PremiereDate(), FAnnee->DerniereDate());
}

TDateTime TRequetesEleve::PremiereDateDeClasseDeLEleve(uint32_t AEleve, TDateTime AD1, TDateTime AD2) {
    double r = ToutTemps;
    TLien l;
    for (uint32_t n : FLiens->NumerosRelationsDeLEleveSurPeriode(AEleve, Classe, AD1, AD2)) {
        FLiens->LireArticle(n, l);
        r = std::min(r, double(l.DateDebut));
    }
    return r;
}

TDateTime TRequetesEleve::DerniereDateDeClasseDeLEleve(uint32_t AEleve, TDateTime AD1, TDateTime AD2) {
    double r = 0;
    TLien l;
    for (uint32_t n : FLiens->NumerosRelationsDeLEleveSurPeriode(AEleve, Classe, AD1, AD2)) {
        FLiens->LireArticle(n, l);
        r = std::max(r, double(l.DateFin));
    }
    return r;
}

TypeEnsembleCardinal TRequetesEleve::RessourcesDesElevesDeLaRessource(TypeGenreRessource AGenreVoulu,
                                                                      TypeGenreRessource AGenre,
                                                                      uint32_t ARessource, TDateTime AD1,
                                                                      TDateTime AD2) {
    TypeEnsembleCardinal r, eleves;
    ElevesDeLaRessource(eleves, AGenre, ARessource, AD1, AD2, 0);
    for (uint32_t e : eleves)
        for (const TypeIntervalDateTime& i :
             PeriodesDeLEleveDansLaRessource(e, AGenre, ARessource, AD1, AD2, true)) {
            TypeEnsembleCardinal s;
            RessourcesDeLEleve(s, AGenreVoulu, e, i.DateDebut, i.DateFin, 0);
            r.Add(s);
        }
    return r;
}

void TRequetesEleve::RessourcesDeLEleveToutesDates(std::vector<uint32_t>& ARessources, uint32_t AEleve,
                                                   TypeGenreRessource AGenre) {
    ARessources.clear();
    const auto liens = [&](TypeGenreRessource G) {
        std::vector<uint32_t> r;
        TLien cle{};
        cle.GenreRessource = G;
        cle.NumeroEleve = AEleve;
        for (uint32_t n : FLiens->IndexGenreEleve->NumerosCorrespondants(cle, 2)) {
            TLien l;
            FLiens->LireArticle(n, l);
            r.push_back(l.NumeroRessource);
        }
        return r;
    };
    if (AGenre != Groupe) {
        ARessources = liens(AGenre);
        return;
    }
    TypeEnsembleCardinal groupes;
    for (TypeGenreRessource g : {Classe, PartieDivision})
        for (uint32_t c : liens(g))
            for (uint32_t groupe : FComposantes->NumerosGroupesContenant(g, c)) groupes.Add(groupe);
    for (uint32_t g : groupes) ARessources.push_back(g);
}

bool TRequetesEleve::EleveDeLEtablissementALaDate(uint32_t AEleve, uint32_t AEtablissement, TDateTime ADate,
                                                  bool AParDefaut) {
    if (const uint32_t classe = ClasseDeLEleveALaDate(AEleve, ADate)) {
        TypeClasse c;
        return FClasses->TryLireArticle(classe, c) && c.NumeroEtablissementBase == AEtablissement;
    }
    TypeEleve e;
    if (AParDefaut && FEtablissements->EstMultiEtablissement() && FEleves->TryLireArticle(AEleve, e) &&
        e.NumeroDefautEtablissementBase != 0 && e.NumeroDefautEtablissementBase != AEtablissement)
        return false;
    return AParDefaut;
}

// Periods and weeks -------------------------------------------------------------------------

TIntervalDatetimeDynArray TRequetesEleve::PeriodesDesLiens(const std::vector<uint32_t>& ALiens, TDateTime AD1,
                                                           TDateTime AD2, bool AReduire) const {
    TIntervalDatetimeDynArray r;
    TLien l;
    for (uint32_t n : ALiens) {
        FLiens->LireArticle(n, l);
        if (AReduire)
            r.push_back(Intervalle(std::max(double(l.DateDebut), double(AD1)),
                                   std::min(double(l.DateFin), double(AD2))));
        else
            r.push_back(Intervalle(l.DateDebut, l.DateFin));
    }
    return FusionnerIntervalles(r);
}

TIntervalDatetimeDynArray TRequetesEleve::PeriodesDeLEleveDansLaRessource(uint32_t AEleve,
                                                                          TypeGenreRessource AGenre,
                                                                          uint32_t ARessource, TDateTime AD1,
                                                                          TDateTime AD2, bool AReduire) {
    switch (AGenre) {
    case Groupe:
        return PeriodesDeLEleveDansLeGroupe(AEleve, ARessource, AD1, AD2, AReduire);
    case Classe:
        return PeriodesDeLEleveDansLaClasse(AEleve, ARessource, AD1, AD2, AReduire);
    case PartieDivision:
        return PeriodesDeLEleveDansLaPartie(AEleve, ARessource, AD1, AD2, AReduire);
    default:
        return {};
    }
}

TIntervalDatetimeDynArray TRequetesEleve::PeriodesDeLEleveDansLaClasse(uint32_t AEleve, uint32_t AClasse,
                                                                       TDateTime AD1, TDateTime AD2,
                                                                       bool AReduire) {
    return PeriodesDesLiens(
        FLiens->NumerosRelationsEleveRessourceSurPeriode(AEleve, Classe, AClasse, AD1, AD2), AD1, AD2,
        AReduire);
}

TIntervalDatetimeDynArray TRequetesEleve::PeriodesDeLEleveDansLaPartie(uint32_t AEleve, uint32_t APartie,
                                                                       TDateTime AD1, TDateTime AD2,
                                                                       bool AReduire) {
    return PeriodesDesLiens(
        FLiens->NumerosRelationsEleveRessourceSurPeriode(AEleve, PartieDivision, APartie, AD1, AD2), AD1, AD2,
        AReduire);
}

TIntervalDatetimeDynArray TRequetesEleve::PeriodesDeLEleveDansLeGroupe(uint32_t AEleve, uint32_t AGroupe,
                                                                       TDateTime AD1, TDateTime AD2,
                                                                       bool AReduire) {
    // A pupil holds a few links while a group may hold a part of every class: the group's
    // components are looked for among the pupil's classes and parts.
    TIntervalDatetimeDynArray tout;
    std::vector<std::pair<TypeGenreRessource, uint32_t>> siennes;
    for (const TLien& l : FLiens->RelationsDeLEleve(AEleve))
        if (l.GenreRessource == Classe || l.GenreRessource == PartieDivision)
            siennes.emplace_back(l.GenreRessource, l.NumeroRessource);
    std::sort(siennes.begin(), siennes.end());
    siennes.erase(std::unique(siennes.begin(), siennes.end()), siennes.end());
    for (const auto& [genre, numero] : siennes) {
        std::vector<uint32_t> vus;
        if (!EstDansLeGroupe(AGroupe, genre, numero, vus)) continue;
        for (const TypeIntervalDateTime& i :
             PeriodesDeLEleveDansLaRessource(AEleve, genre, numero, 0, ToutTemps, AReduire))
            tout.push_back(i);
    }
    tout = FusionnerIntervalles(tout);
    if (AReduire) {
        const TypeIntervalDateTime periode = Intervalle(AD1, AD2);
        return IntersecterListesIntervalles(tout, std::span<const TypeIntervalDateTime>(&periode, 1));
    }
    TIntervalDatetimeDynArray r;
    for (const TypeIntervalDateTime& i : tout)
        if (i.DateDebut <= AD2 && i.DateFin >= AD1) r.push_back(i);
    return r;
}

bool TRequetesEleve::EstDansLeGroupe(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t ANumero,
                                     std::vector<uint32_t>& AVus) {
    for (uint32_t g : FComposantes->NumerosGroupesContenant(AGenre, ANumero)) {
        if (g == AGroupe) return true;
        if (std::find(AVus.begin(), AVus.end(), g) != AVus.end()) continue;
        AVus.push_back(g);
        if (EstDansLeGroupe(AGroupe, Groupe, g, AVus)) return true;
    }
    return false;
}

bool TRequetesEleve::BornesDeLEleveDansLaPartie(uint32_t AEleve, uint32_t APartie, TDateTime AD1,
                                                TDateTime AD2, bool AReduire, TDateTime& APremiere,
                                                TDateTime& ADerniere) {
    double premiere = ToutTemps, derniere = 0;
    bool trouve = false;
    TLien l;
    for (uint32_t n :
         FLiens->NumerosRelationsEleveRessourceSurPeriode(AEleve, PartieDivision, APartie, AD1, AD2)) {
        FLiens->LireArticle(n, l);
        premiere = std::min(premiere, double(l.DateDebut));
        derniere = std::max(derniere, double(l.DateFin));
        trouve = true;
    }
    if (AReduire) {
        premiere = std::max(premiere, double(AD1));
        derniere = std::min(derniere, double(AD2));
    }
    APremiere = premiere;
    ADerniere = derniere;
    return trouve;
}

TypeDomaine TRequetesEleve::DomaineDesLiens(std::span<const TLien> ALiensEleve, TypeGenreRessource AGenre,
                                            uint32_t ARessource, TDateTime AD1, TDateTime AD2, bool AReduire) const {
    TypeDomaine d;
    for (const TLien& l : ALiensEleve) {
        if (l.GenreRessource != AGenre || l.NumeroRessource != ARessource ||
            !TXiRelationRessourceEleve_Base::RencontreIntervalle(l, AD1, AD2))
            continue;
        double de = l.DateDebut, a = l.DateFin;
        if (AReduire) {
            de = std::max(de, double(AD1));
            a = std::min(a, double(AD2));
        }
        d.AjouterIntervalle(std::max(1u, SemaineDeLaDate(de)), std::min(52u, SemaineDeLaDate(a)));
    }
    return d;
}

void TRequetesEleve::DomaineDeLEleveDansLaRessource(TypeDomaine& ADomaine, uint32_t AEleve,
                                                    TypeGenreRessource AGenre, uint32_t ARessource,
                                                    TDateTime AD1, TDateTime AD2, bool AReduire,
                                                    uint8_t AGenreAppartenance) {
    if (!GenreValide(AGenre)) return;
    DomaineDeLEleveDansLaRessourceParSesLiens(ADomaine, FLiens->RelationsDeLEleve(AEleve), AGenre, ARessource, AD1,
                                              AD2, AReduire, AGenreAppartenance);
}

void TRequetesEleve::DomaineDeLEleveDansLaRessourceParSesLiens(TypeDomaine& ADomaine,
                                                               std::span<const TLien> ALiensEleve,
                                                               TypeGenreRessource AGenre, uint32_t ARessource,
                                                               TDateTime AD1, TDateTime AD2, bool AReduire,
                                                               uint8_t AGenreAppartenance) {
    switch (AGenre) {
    case Groupe:
        ADomaine = DomaineDansLeGroupeDesLiens(ALiensEleve, ARessource, AD1, AD2, AReduire, AGenreAppartenance);
        break;
    case Classe:
        ADomaine = DomaineDesLiens(ALiensEleve, Classe, ARessource, AD1, AD2, AReduire);
        break;
    case PartieDivision:
        ADomaine = DomaineDansLaPartieDesLiens(ALiensEleve, ARessource, AD1, AD2, AReduire, AGenreAppartenance);
        break;
    default:
        break;
    }
}

TypeDomaine TRequetesEleve::DomaineDeLEleveDansLaClasse(uint32_t AEleve, uint32_t AClasse, TDateTime AD1,
                                                        TDateTime AD2, bool AReduire) {
    return DomaineDesLiens(FLiens->RelationsDeLEleve(AEleve), Classe, AClasse, AD1, AD2, AReduire);
}

TypeDomaine TRequetesEleve::DomaineDeLEleveDansLaPartie(uint32_t AEleve, uint32_t APartie, TDateTime AD1,
                                                        TDateTime AD2, bool AReduire,
                                                        uint8_t AGenreAppartenance) {
    return DomaineDansLaPartieDesLiens(FLiens->RelationsDeLEleve(AEleve), APartie, AD1, AD2, AReduire,
                                       AGenreAppartenance);
}

TypeDomaine TRequetesEleve::DomaineDansLaPartieDesLiens(std::span<const TLien> ALiensEleve, uint32_t APartie,
                                                        TDateTime AD1, TDateTime AD2, bool AReduire,
                                                        uint8_t AGenreAppartenance) {
    const bool gaev = EstPartieGAEV(APartie);
    if ((AGenreAppartenance == 1 && gaev) || (AGenreAppartenance == 3 && !gaev)) return CDomaineVide;
    if (AGenreAppartenance == 2 && gaev)
        return DomaineDesLiens(ALiensEleve, Classe, ClasseDeLaPartie(APartie), AD1, AD2, AReduire);
    return DomaineDesLiens(ALiensEleve, PartieDivision, APartie, AD1, AD2, AReduire);
}

TypeDomaine TRequetesEleve::DomaineDeLEleveDansLeGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime AD1,
                                                        TDateTime AD2, bool AReduire,
                                                        uint8_t AGenreAppartenance) {
    return DomaineDansLeGroupeDesLiens(FLiens->RelationsDeLEleve(AEleve), AGroupe, AD1, AD2, AReduire,
                                       AGenreAppartenance);
}

TypeDomaine TRequetesEleve::DomaineDansLeGroupeDesLiens(std::span<const TLien> ALiensEleve, uint32_t AGroupe,
                                                        TDateTime AD1, TDateTime AD2, bool AReduire,
                                                        uint8_t AGenreAppartenance) {
    TypeDomaine u;
    for (const TypeGenreRessourceEtNumero& c : FComposantes->ComposantesDuGroupe(AGroupe)) {
        TypeDomaine d;
        DomaineDeLEleveDansLaRessourceParSesLiens(d, ALiensEleve, c.Genre, c.Numero, 0, ToutTemps, AReduire,
                                                  AGenreAppartenance);
        u.AjouterDomaine(d);
    }
    TypeDomaine y;
    y.AjouterIntervalle(std::max(1u, SemaineDeLaDate(AD1)), std::min(52u, SemaineDeLaDate(AD2)));
    TypeDomaine r = u * y;
    if (AReduire || y.EstVide()) return r;
    for (uint32_t w = y.PremiereSemaine() - 1; w >= 1 && u.Contient(w) && r.Contient(w + 1); --w)
        r.AjouterSemaine(w);
    for (uint32_t w = y.DerniereSemaine() + 1; w <= 52 && u.Contient(w) && r.Contient(w - 1); ++w)
        r.AjouterSemaine(w);
    return r;
}

// Tests ---------------------------------------------------------------------------------------

bool TRequetesEleve::EleveDansLaRessource(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
                                          TDateTime AD1, TDateTime AD2, uint8_t AGenreAppartenance) {
    switch (AGenre) {
    case Groupe:
        return EleveDansLeGroupe(AEleve, ARessource, AD1, AD2, AGenreAppartenance);
    case Classe:
        return EleveDansLaClasse(AEleve, ARessource, AD1, AD2, 0);
    case PartieDivision:
        return EleveDansLaPartie(AEleve, ARessource, AD1, AD2, AGenreAppartenance);
    default:
        return false;
    }
}

bool TRequetesEleve::EleveDansLaClasse(uint32_t AEleve, uint32_t AClasse, TDateTime AD1, TDateTime AD2,
                                       uint8_t AOptions) {
    if (FLiens->NumerosRelationsEleveRessourceSurPeriode(AEleve, Classe, AClasse, AD1, AD2).empty())
        return false;
    if (!(AOptions & 1)) return true;
    const TIntervalDatetimeDynArray p = PeriodesDeLEleveDansLaClasse(AEleve, AClasse, AD1, AD2, true);
    return p.size() == 1 && p[0].DateDebut == AD1 && p[0].DateFin == AD2;
}

bool TRequetesEleve::EleveDansLaPartie(uint32_t AEleve, uint32_t APartie, TDateTime AD1, TDateTime AD2,
                                       uint8_t AGenreAppartenance) {
    const bool gaev = EstPartieGAEV(APartie);
    if ((AGenreAppartenance == 1 && gaev) || (AGenreAppartenance == 3 && !gaev)) return false;
    if (AGenreAppartenance == 2 && gaev)
        return EleveDansLaClasse(AEleve, ClasseDeLaPartie(APartie), AD1, AD2, 0);
    return !PeriodesDeLEleveDansLaPartie(AEleve, APartie, AD1, AD2, true).empty();
}

bool TRequetesEleve::EleveDansLeGroupe(uint32_t AEleve, uint32_t AGroupe, TDateTime AD1, TDateTime AD2,
                                       uint8_t AGenreAppartenance) {
    for (const TypeGenreRessourceEtNumero& c : FComposantes->ComposantesDuGroupe(AGroupe))
        if (EleveDansLaRessource(AEleve, c.Genre, c.Numero, AD1, AD2, AGenreAppartenance)) return true;
    return false;
}

bool TRequetesEleve::PartiesOntUnEleveCommun(uint32_t APartie, uint32_t AAutre) {
    for (uint32_t e : ElevesDeLaPartie(APartie, 0, 0, ToutTemps)) {
        const TIntervalDatetimeDynArray p = PeriodesDeLEleveDansLaPartie(e, APartie, 0, ToutTemps, false);
        const TIntervalDatetimeDynArray q = PeriodesDeLEleveDansLaPartie(e, AAutre, 0, ToutTemps, false);
        if (!IntersecterListesIntervalles(p, q).empty()) return true;
    }
    return false;
}

bool TRequetesEleve::ElevesDeLaPartieSuiventLeurClasse(uint32_t APartie, const TypeDomaine& ADomaine) {
    TDateTime d1, d2;
    FAnnee->DatesDuDomaine(ADomaine, d1, d2);
    const uint32_t classe = ClasseDeLaPartie(APartie);
    TypeEnsembleCardinal eleves;
    ElevesDeLaRessource(eleves, PartieDivision, APartie, d1, d2, 0);
    for (uint32_t e : eleves) {
        TypeDomaine p, c;
        DomaineDeLEleveDansLaRessource(p, e, PartieDivision, APartie, d1, d2, true, 0);
        DomaineDeLEleveDansLaRessource(c, e, Classe, classe, d1, d2, true, 0);
        if (!(p == c)) return false;
    }
    return true;
}

// Reference date ----------------------------------------------------------------------------------

TDateTime TRequetesEleve::DateDeReferenceDansIntervalles(std::span<const TypeIntervalDateTime> AIntervalles,
                                                         TDateTime ADate) {
    const double jour = std::trunc(double(ADate));
    const TIntervalDatetimeDynArray liste = FusionnerIntervalles(AIntervalles);
    if (liste.empty()) return jour;
    for (const TypeIntervalDateTime& i : liste)
        if (i.DateDebut <= jour && i.DateFin >= jour) return jour;
    const double fin = std::trunc(double(liste.back().DateFin));
    if (fin < jour) return fin;
    for (const TypeIntervalDateTime& i : liste)
        if (i.DateDebut > jour) return std::trunc(double(i.DateDebut));
    return jour;
}

uint32_t TRequetesEleve::ClasseDeLEleveDansIntervalles(uint32_t AEleve,
                                                       std::span<const TypeIntervalDateTime> AIntervalles,
                                                       TDateTime ADate) {
    if (AIntervalles.empty()) return 0;
    return ClasseDeLEleveALaDate(AEleve, DateDeReferenceDansIntervalles(AIntervalles, ADate));
}

uint32_t TRequetesEleve::ClasseDeLEleveSurDomaine(uint32_t AEleve, const TypeDomaine& ADomaine,
                                                  TDateTime ADate) {
    return ClasseDeLEleveDansIntervalles(AEleve, FAnnee->IntervallesDuDomaine(ADomaine), ADate);
}

uint32_t TRequetesEleve::ClasseDeLEleveSurDomaineAujourdhui(uint32_t AEleve, const TypeDomaine& ADomaine) {
    return ClasseDeLEleveSurDomaine(AEleve, ADomaine, Date());
}

#include "queries/previsions/RequetesPrevisionnels.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "foundation/text/PaletteCouleurs.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/timetable/TableBrv_AlignementMatierePrevisionnel.h"
#include "tables/timetable/TableBrv_AlignementPrevisionnel.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_CoursPrevisionnel.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_ProfesseurPrevisionnel.h"
#include "tables/timetable/TableBrv_RelationClassePrevMEF.h"
#include "tables/timetable/TableBrv_RelationMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationProfesseurPrevisionnel.h"
#include "tables/timetable/TableBrv_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationStructureServiceClassePrev.h"
#include "tables/timetable/TableBrv_ServicePrevisionnel.h"
#include "tables/timetable/TableBrv_StructureClassePrev.h"
#include "tables/timetable/TableBrv_StructurePRV.h"

#include <algorithm>

TLX_CLASS_IMPL(TRequetesPrevisionnels)
TLX_CLASS_IMPL(TRequetesCoursPrevisionnel)

std::vector<uint32_t> TRequetesPrevisionnels::ServicesDeLAlignement(uint32_t AAlignement) {
    std::vector<uint32_t> services;
    for (uint32_t alignementMatiere : FAlignementsMatiere->NumerosAlignementsMatiereDeLAlignement(AAlignement))
        for (uint32_t s : FServices->NumerosServicesPrevDeLAlignementMatiere(alignementMatiere)) services.push_back(s);
    return services;
}

TypeDuree TRequetesPrevisionnels::DureeCompositionsCoursPrevisionnel(const TypeCoursPrevisionnel& ACours,
                                                                     bool APondere) {
    TypeDuree duree;
    for (const TypeCompositionCoursPrev& c : ACours.ListeCompositions) {
        if (c.NombreCours == 0) continue;
        TypeDuree d = c.DureeCours * double(c.NombreCours);
        if (c.Quinzaine) d = d / 2.0;
        if (c.Dedoublement) d = d * 2.0;
        duree.Inc(d);
    }
    if (!APondere) return duree;
    uint32_t service = ACours.NumeroServicePrev;
    if (service == 0) {
        const std::vector<uint32_t> services = ServicesDeLAlignement(ACours.NumeroAlignementPrev);
        if (!services.empty()) service = services.front();
    }
    TypeServicePrevisionnel s;
    TypePonderation p;
    if (FServices->TryLireArticle(service, s) && FPonderations->TryLireArticle(s.NumeroPonderation, p))
        duree = duree * FPonderations->Coefficient(s.NumeroPonderation);
    return duree;
}

TypeDuree TRequetesPrevisionnels::DureeCoursPrevisionnel(uint32_t ACours, bool APondere) {
    TypeCoursPrevisionnel c;
    return FCours->TryLireArticle(ACours, c) ? DureeCompositionsCoursPrevisionnel(c, APondere) : TypeDuree();
}

TypeListeCompositionCoursPrev TRequetesPrevisionnels::CompositionParDefaut(TypeDuree ADuree, bool ADedoublement) const {
    TypeListeCompositionCoursPrev liste;
    if (!(TypeDuree() < ADuree)) return liste;
    const TypeDuree S = FGrille->DureeSequence();
    auto proposer = [&](uint32_t ANombre, TypeDuree ALongueur) {
        TypeCompositionCoursPrev c;
        c.NombreCours = ANombre;
        c.DureeCours = ALongueur;
        c.Dedoublement = ADedoublement;
        liste.Append(c);
    };
    if (!(ADuree < S * 8.0)) {
        const int32_t g = Div(ADuree, S * 3.0);
        proposer(uint32_t(g), S * 3.0);
        const TypeDuree reste = ADuree - S * 3.0 * double(g);
        if (TypeDuree() < reste) proposer(1, reste);
        return liste;
    }
    // Rows of S, then of 2S, and what they take of D, by the number of sequences in D.
    struct TRangee {
        uint32_t DeS, De2S, Pris;
    };
    static constexpr TRangee Rangees[] = {{0, 0, 0}, {0, 0, 0}, {1, 0, 1}, {2, 0, 2},
                                           {3, 0, 3}, {2, 1, 4}, {3, 1, 5}, {2, 2, 6}};
    int32_t rang = 7;
    while (rang > 0 && ADuree < S * double(rang)) --rang;
    if (rang < 2) {
        proposer(1, ADuree);
        return liste;
    }
    const TRangee& r = Rangees[rang];
    proposer(r.DeS, S);
    if (r.De2S > 0) proposer(r.De2S, S * 2.0);
    const TypeDuree reste = ADuree - S * double(r.Pris);
    if (!(TypeDuree() < reste)) return liste;
    if (reste == S) {
        TypeCompositionCoursPrev premiere = liste.GetVal(0);
        ++premiere.NombreCours;
        liste.SetValVerifiee(0, premiere);
    } else {
        proposer(1, reste);
    }
    return liste;
}

uint32_t TRequetesPrevisionnels::NiveauDeLAlignement(uint32_t AAlignement) {
    const std::vector<uint32_t> services = ServicesDeLAlignement(AAlignement);
    if (services.empty()) return 0;
    bool lu = false;
    uint32_t niveau = 0;
    TypeServicePrevisionnel s;
    TypeClassePrev c;
    for (uint32_t service : services) {
        if (!FServices->TryLireArticle(service, s) || !FClasses->TryLireArticle(s.NumeroClassePrev, c)) continue;
        if (lu && c.NumeroNiveau != niveau) return 0;
        niveau = c.NumeroNiveau;
        lu = true;
    }
    return lu ? niveau : NiveauIllisible;
}

TColor TRequetesPrevisionnels::CouleurAlignementPourNiveau(uint32_t ANiveau) {
    std::array<uint32_t, PaletteCouleurs.size()> comptes{};
    TypeAlignementPrevisionnel a;
    for (uint32_t alignement : *FAlignements) {
        if (!FAlignements->TryLireArticle(alignement, a) || NiveauDeLAlignement(alignement) != ANiveau) continue;
        const auto trouve = std::find(PaletteCouleurs.begin(), PaletteCouleurs.end(), a.Couleur);
        if (trouve != PaletteCouleurs.end()) ++comptes[size_t(trouve - PaletteCouleurs.begin())];
    }
    return PaletteCouleurs[size_t(std::min_element(comptes.begin(), comptes.end()) - comptes.begin())];
}

uint32_t TRequetesPrevisionnels::DisciplineProfesseurPrevisionnel(uint32_t AProfesseur,
                                                                 uint32_t AAlignementMatiere) {
    uint32_t discipline = 0;
    TypeProfesseur p;
    if (FProfesseursBase->TryLireArticle(AProfesseur, p)) {
        discipline = p.NumeroDiscipline;
    } else {
        bool lue = false;
        TypeServicePrevisionnel s;
        TypeMatiere m;
        for (uint32_t service : FServices->NumerosServicesPrevDeLAlignementMatiere(AAlignementMatiere)) {
            if (!FServices->TryLireArticle(service, s) || !FMatieres->TryLireArticle(s.NumeroMatiere, m)) continue;
            if (lue && m.NumeroDiscipline != discipline) return 0;
            discipline = m.NumeroDiscipline;
            lue = true;
        }
    }
    return FDisciplines->Existe(discipline) ? discipline : 0;
}

std::vector<uint32_t> TRequetesPrevisionnels::FilsDe(uint32_t AProfesseur) {
    std::vector<uint32_t> fils;
    TypeRelationProfesseurPrevisionnel cle{};
    cle.NumeroPere = AProfesseur;
    TypeRelationProfesseurPrevisionnel r;
    for (uint32_t relation : FRelationsProfesseurs->IndexPereFils->NumerosCorrespondants(cle, 1))
        if (FRelationsProfesseurs->TryLireArticle(relation, r)) fils.push_back(r.NumeroFils);
    return fils;
}

std::vector<uint32_t> TRequetesPrevisionnels::ClassesPrevDeLAlignement(uint32_t AAlignementMatiere) {
    std::vector<uint32_t> classes;
    TypeServicePrevisionnel s;
    for (uint32_t service : FServices->NumerosServicesPrevDeLAlignementMatiere(AAlignementMatiere))
        if (FServices->TryLireArticle(service, s) &&
            std::find(classes.begin(), classes.end(), s.NumeroClassePrev) == classes.end())
            classes.push_back(s.NumeroClassePrev);
    return classes;
}

void TRequetesPrevisionnels::AjouterClassesDuProfesseur(uint32_t AProfesseur, std::vector<uint32_t>& AClasses,
                                                        TypeEnsembleCardinal& AVus) {
    TypeProfesseurPrevisionnel p;
    // A teacher met twice is a cycle of fathers read from a file: its classes are already there.
    if (AVus.Contains(AProfesseur) || !FProfesseurs->TryLireArticle(AProfesseur, p)) return;
    AVus.Add(AProfesseur);
    if (p.NumeroAlignementMatiere != 0) {
        for (uint32_t c : ClassesPrevDeLAlignement(p.NumeroAlignementMatiere))
            if (std::find(AClasses.begin(), AClasses.end(), c) == AClasses.end()) AClasses.push_back(c);
        return;
    }
    for (uint32_t fils : FilsDe(AProfesseur)) AjouterClassesDuProfesseur(fils, AClasses, AVus);
}

std::vector<uint32_t> TRequetesPrevisionnels::ClassesPrevDuProfesseurPrevisionnel(uint32_t AProfesseur) {
    std::vector<uint32_t> classes;
    TypeEnsembleCardinal vus;
    AjouterClassesDuProfesseur(AProfesseur, classes, vus);
    return classes;
}

TypeEnsembleCardinal TRequetesPrevisionnels::NiveauxDuProfesseurPrevisionnel(uint32_t AProfesseur) {
    TypeEnsembleCardinal niveaux;
    TypeClassePrev c;
    for (uint32_t classe : ClassesPrevDuProfesseurPrevisionnel(AProfesseur))
        if (FClasses->TryLireArticle(classe, c)) niveaux.Add(c.NumeroNiveau);
    return niveaux;
}

bool TRequetesPrevisionnels::ProfesseurPrevisionnelAuNiveau(uint32_t AProfesseur, uint32_t ANiveau) {
    TypeProfesseurPrevisionnel p;
    for (uint32_t fils : FilsDe(AProfesseur))
        if (FProfesseurs->TryLireArticle(fils, p) && p.NumeroAlignementMatiere != 0 &&
            NiveauxDuProfesseurPrevisionnel(fils).Contains(ANiveau))
            return true;
    return false;
}

uint32_t TRequetesPrevisionnels::EffectifMEFDuService(uint32_t AService) {
    TypeServicePrevisionnel s;
    if (!FServices->TryLireArticle(AService, s)) return 0;
    TypeEnsembleCardinal mefs;
    TypeRelationMatiereMEF r;
    TypeMEF mef;
    for (uint32_t relation : FRelationsServiceMatiereMEF->NumerosRelationsMatiereMEFDuService(AService)) {
        if (!FRelationsMatiereMEF->TryLireArticle(relation, r)) continue;
        if (!FMEF->TryLireArticle(r.NumeroMEF, mef) || mef.EffectifMEF != r.Effectif) return 0;
        mefs.Add(r.NumeroMEF);
    }
    uint32_t effectif = 0;
    for (uint32_t m : mefs) effectif += FRelationsClasseMEF->EffectifDeLaClassePrevPourMEF(s.NumeroClassePrev, m);
    return effectif;
}

bool TRequetesPrevisionnels::ServicePrevisionnelAEffectifMEF(uint32_t AService) {
    TypeServicePrevisionnel s;
    return FServices->TryLireArticle(AService, s) &&
           s.Effectif == EffectifMEFDuService(FServices->NumeroServiceRacine(AService));
}

bool TRequetesPrevisionnels::StructurePRVDeLaRelationMatiereMEF(uint32_t ARelation, TypeGenreDureePrev AGenre,
                                                                uint32_t& AStructure) {
    AStructure = 0;
    TypeRelationMatiereMEF r;
    if (!FRelationsMatiereMEF->TryLireArticle(ARelation, r)) return false;
    TypeMEF mef;
    const uint32_t niveau = FMEF->TryLireArticle(r.NumeroMEF, mef) ? mef.NumeroNiveau : 0;
    uint32_t matiere = 0, sousMatiere = 0;
    FRelationsMatiereMEF->MatieresDeLaRelation(ARelation, matiere, sousMatiere);
    const TypeDuree duree = AGenre == gdpClasse      ? r.DureeClasseEtablissement
                            : AGenre == gdpDedoublee ? r.DureeDedoubleeEtablissement
                                                     : r.DureeReduiteEtablissement;
    AStructure = FStructures->ChercherStructure(niveau, matiere, r.ModaliteDElection, sousMatiere, r.NumeroDiscipline,
                                                AGenre, duree, r.NumeroPonderation);
    return AStructure != 0;
}

TypeEnsembleCardinal TRequetesPrevisionnels::ProfesseursDuCoursPrevisionnel(uint32_t ACours) {
    TypeEnsembleCardinal professeurs;
    TypeCoursPrevisionnel c;
    if (!FCours->TryLireArticle(ACours, c) || c.NumeroAlignementPrev == 0) return professeurs;
    for (uint32_t alignementMatiere : FAlignementsMatiere->NumerosAlignementsMatiereDeLAlignement(c.NumeroAlignementPrev))
        for (uint32_t p : FProfesseurs->NumerosProfesseursDeLAlignement(alignementMatiere)) professeurs.Add(p);
    return professeurs;
}

uint32_t TRequetesPrevisionnels::CoursPrevisionnelDeLAlignementMatiere(uint32_t AAlignementMatiere) {
    TypeAlignementMatierePrevisionnel am;
    if (!FAlignementsMatiere->TryLireArticle(AAlignementMatiere, am) || am.NumeroAlignementPrev == 0) return 0;
    return FCours->NumeroCoursPrevDeLAlignement(am.NumeroAlignementPrev);
}

uint32_t TRequetesPrevisionnels::CoursPrevisionnelDuProfesseurPrevisionnel(uint32_t AProfesseur) {
    TypeProfesseurPrevisionnel p;
    if (!FProfesseurs->TryLireArticle(AProfesseur, p) || p.NumeroAlignementMatiere == 0) return 0;
    return CoursPrevisionnelDeLAlignementMatiere(p.NumeroAlignementMatiere);
}

uint32_t TRequetesPrevisionnels::CoursPrevisionnelsDuService(uint32_t AService) {
    TypeServicePrevisionnel s;
    if (!FServices->TryLireArticle(AService, s)) return 0;
    if (s.NumeroAlignementMatiere != 0) return CoursPrevisionnelDeLAlignementMatiere(s.NumeroAlignementMatiere);
    return FCours->ChercherCoursPrev(AService, 0);
}

TypeEnsembleCardinal TRequetesPrevisionnels::ServicesAEffectifMEFDeLaClasse(uint32_t AClasse) {
    TypeEnsembleCardinal services;
    for (uint32_t s : FServices->NumerosServicesPrevDeLaClassePrev(AClasse))
        if (ServicePrevisionnelAEffectifMEF(s)) services.Add(s);
    return services;
}

TypeEnsembleCardinal TRequetesPrevisionnels::ServicesPeresAEffectifDeLaClasse(uint32_t AClasse) {
    TypeEnsembleCardinal services;
    const uint32_t total = FRelationsClasseMEF->EffectifTotalDeLaClassePrev(AClasse);
    TypeServicePrevisionnel s;
    for (uint32_t service : FServices->NumerosServicesPrevDeLaClassePrev(AClasse))
        if (FServices->TryLireArticle(service, s) && s.EstPere && s.Effectif == total) services.Add(service);
    return services;
}

bool TRequetesPrevisionnels::StructurePRVAuNiveauDeSesMEF(uint32_t AStructure) {
    TypeStructurePRV s;
    if (!FStructures->TryLireArticle(AStructure, s)) return false;
    TypeRelationMatiereMEF r;
    TypeMEF mef;
    for (uint32_t relation : FRelationsMatiereMEF->NumerosRelationsMatiereDeLaMatiere(s.NumeroMatiere))
        if (FRelationsMatiereMEF->TryLireArticle(relation, r) && FMEF->TryLireArticle(r.NumeroMEF, mef) &&
            mef.NumeroNiveau == s.NumeroNiveau)
            return true;
    return false;
}

bool TRequetesPrevisionnels::ServicesAlignables(std::span<const uint32_t> AServices, TypeGenreDureePrev AGenre) {
    TypeServicePrevisionnel s0, si;
    TypeClassePrev c0, ci;
    if (AServices.empty() || !FServices->TryLireArticle(AServices[0], s0) ||
        !FClasses->TryLireArticle(s0.NumeroClassePrev, c0))
        return false;
    const TypeDuree duree0 = FServices->DureeDuGenre(AGenre, AServices[0]);
    for (uint32_t service : AServices.subspan(1)) {
        if (!FServices->TryLireArticle(service, si) || !FClasses->TryLireArticle(si.NumeroClassePrev, ci)) return false;
        if (!(FServices->DureeDuGenre(AGenre, service) == duree0) || si.NumeroMatiere != s0.NumeroMatiere ||
            si.NumeroPonderation != s0.NumeroPonderation || si.ModaliteDElection != s0.ModaliteDElection ||
            si.CreationManuelle != s0.CreationManuelle || ci.NumeroNiveau != c0.NumeroNiveau)
            return false;
    }
    return true;
}

bool TRequetesPrevisionnels::StructuresAlignables(uint32_t AStructure1, uint32_t AStructure2) {
    TypeStructureClassePrev s1, s2;
    if (!FStructuresClasse->TryLireArticle(AStructure1, s1) || !FStructuresClasse->TryLireArticle(AStructure2, s2) ||
        s1.NumeroDiscipline != s2.NumeroDiscipline || s1.GenreDuree != s2.GenreDuree)
        return false;
    TypeEnsembleCardinal services;
    for (uint32_t structure : {AStructure1, AStructure2})
        for (uint32_t s : FRelationsStructureService->NumerosServicesDeLaStructure(structure)) services.Add(s);
    return ServicesAlignables(services.GetItems(), s1.GenreDuree);
}

bool TRequetesPrevisionnels::StructuresToutesAlignables(std::span<const uint32_t> AStructures) {
    if (AStructures.size() < 2) return false;
    for (uint32_t structure : AStructures.subspan(1))
        if (!StructuresAlignables(AStructures[0], structure)) return false;
    return true;
}

bool TRequetesPrevisionnels::StructureAPlusieursServices(uint32_t AStructure) {
    return FRelationsStructureService->NumerosServicesDeLaStructure(AStructure).size() > 1;
}

uint32_t TRequetesPrevisionnels::MatiereCommuneDesAlignements(std::span<const uint32_t> AAlignements) {
    bool lu = false;
    uint32_t matiere = 0;
    TypeAlignementPrevisionnel a;
    for (uint32_t alignement : AAlignements) {
        if (!FAlignements->TryLireArticle(alignement, a)) continue;
        if (lu && a.NumeroMatiere != matiere) return FMatieres->NumeroMatiereVide();
        matiere = a.NumeroMatiere;
        lu = true;
    }
    return lu ? matiere : FMatieres->NumeroMatiereVide();
}

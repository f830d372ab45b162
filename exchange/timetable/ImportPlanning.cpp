#include "exchange/timetable/ImportPlanning.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/ServicesEnProcessus.h"
#include "engine/client/AppelsServices.h"
#include "engine/client/ServicesClient.h"
#include "engine/complexcourses/UtilitaireBrv_PrecisionCoursComplexe.h"
#include "engine/complexcourses/WinRepartitionCoursComplexe.h"
#include "engine/grid/PoidsCours.h"
#include "engine/meetings/UtilitaireExtraction.h"
#include "exchange/framework/VuesImportExport.h"
#include "exchange/timetable/ChampImportGrilleTlx.h"
#include "exchange/timetable/RapportDetaille.h"
#include "exchange/timetable/UtilitaireImport.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <algorithm>

TLX_CLASS_IMPL(TImportPlanning)

// Teachers ------------------------------------------------------------------------------------

void TPlanningProfesseur::AjouterClasse(uint32_t AClasse) {
    const auto position = std::lower_bound(FClasses.begin(), FClasses.end(), AClasse);
    if (position == FClasses.end() || *position != AClasse) FClasses.insert(position, AClasse);
}

void TPlanningProfesseur::Assign(const TPlanningProfesseur& ASource) {
    FNumeroProfesseur = ASource.FNumeroProfesseur;
    FNumeroMatiere = ASource.FNumeroMatiere;
    for (uint32_t classe : ASource.FClasses) AjouterClasse(classe);
}

bool TPlanningProfesseur::EstIdentiqueA(const TPlanningProfesseur& AAutre) const {
    return FNumeroProfesseur == AAutre.FNumeroProfesseur && FNumeroMatiere == AAutre.FNumeroMatiere &&
           FClasses == AAutre.FClasses;
}

std::vector<uint32_t> TPlanningCours::Classes() const {
    std::vector<uint32_t> classes;
    for (const auto& [numero, professeur] : FProfesseurs)
        classes.insert(classes.end(), professeur.FClasses.begin(), professeur.FClasses.end());
    std::sort(classes.begin(), classes.end());
    classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
    return classes;
}

bool TPlanningCours::PartageUneClasseAvec(const TPlanningCours& AAutre) const {
    const std::vector<uint32_t> a = Classes(), b = AAutre.Classes();
    std::vector<uint32_t> commun;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(commun));
    return !commun.empty();
}

bool TPlanningCours::EstIdentiqueA(const TPlanningCours& AAutre) const {
    if (FProfesseurs.size() != AAutre.FProfesseurs.size()) return false;
    for (const auto& [numero, professeur] : FProfesseurs) {
        const auto autre = AAutre.FProfesseurs.find(numero);
        if (autre == AAutre.FProfesseurs.end() || !professeur.EstIdentiqueA(autre->second)) return false;
    }
    return true;
}

// Fields ---------------------------------------------------------------------------------------

std::vector<TypeViewImportExportChamp> TImportPlanning::Colonnes() {
    return {{u"MAT", u"Libellé Matière", 30}, {u"Prof", u"Professeur", 49}};
}

void TImportPlanning::DeclarerChamps() {
    TImportTlx::DeclarerChamps();
    AjouterChamp(FMat = new TChampImportString(u"MAT", true, 30));
    AjouterChamp(FProf = new TChampImportString(u"Prof", true, 49));
    FGrille.clear();
    TParametresGrille* grille = FXiBase ? FXiBase->ParametresGrille() : nullptr;
    if (!grille || grille->PlacesParSequence() == 0) return;
    static const char16_t* const codes[] = {u"DI", u"LU", u"MA", u"ME", u"JE", u"VE", u"SA"};
    const uint32_t pps = grille->PlacesParSequence();
    const uint32_t sequences = grille->SequencesParJour();
    const uint32_t l1 = grille->DemiPension().FDebutDemiPension / pps + 1;
    const uint32_t l2 = (grille->DemiPension().FFinDemiPension + pps - 1) / pps;
    for (uint32_t jour = 0; jour < 7; ++jour) {
        if (!grille->JoursOuvres()[jour]) continue;
        const uint32_t rang = grille->NombreJoursOuvresParmi(jour);
        const bool matinLibre = rang < 7 && grille->JoursLibres()[Matin][rang];
        const bool apresMidiLibre = rang < 7 && grille->JoursLibres()[ApresMidi][rang];
        if (matinLibre && apresMidiLibre) continue;
        const uint32_t premiere = matinLibre ? l1 : 1;
        const uint32_t derniere = apresMidiLibre ? std::min(l2, sequences) : sequences;
        const uint32_t jourSemaine = grille->JourGrilleEnJourSemaine(jour);
        const String code = jourSemaine >= 1 && jourSemaine <= 7 ? String(codes[jourSemaine - 1]) : String();
        for (uint32_t s = premiere; s <= derniere; ++s) {
            auto* champ = new TChampImportGrilleTlx(u"J_" + code + IntToStr(int32_t(s)), false, FXiBase);
            champ->FAvecBlancAutorise = true;
            champ->FNumeroJour = jour;
            champ->FNumeroSequence = s;
            champ->FNumeroPlace = (s - 1) * pps;
            if (l1 <= s && s <= l2) champ->FDemiPension.Include(GDP_DemiPension);
            if (s == l1) champ->FDemiPension.Include(GDP_DebutDemiPension);
            if (s == l2) champ->FDemiPension.Include(GDP_FinDemiPension);
            FGrille.push_back(champ);
            AjouterChamp(champ);
        }
    }
}

TChampImportGrilleTlx* TImportPlanning::GetChampGrille(int32_t APosition) const {
    return APosition >= 0 && size_t(APosition) < FGrille.size() ? FGrille[size_t(APosition)] : nullptr;
}

int32_t TImportPlanning::GetIndexChamp(TChampImport* AChamp) const {
    if (!AChamp) return 0;
    for (size_t i = 0; i < FGrille.size(); ++i)
        if (FGrille[i]->Nom() == AChamp->Nom()) return int32_t(i);
    return 0;
}

void TImportPlanning::GetIndiceDebutFinJour(TChampImport* AChamp, int32_t& AIndiceDebut, int32_t& AIndiceFin) const {
    AIndiceDebut = AIndiceFin = GetIndexChamp(AChamp);
    const TChampImportGrilleTlx* champ = GetChampGrille(AIndiceDebut);
    if (!champ) return;
    while (AIndiceDebut > 0 && FGrille[size_t(AIndiceDebut - 1)]->FNumeroJour == champ->FNumeroJour) --AIndiceDebut;
    while (size_t(AIndiceFin + 1) < FGrille.size() && FGrille[size_t(AIndiceFin + 1)]->FNumeroJour == champ->FNumeroJour)
        ++AIndiceFin;
}

// A run ----------------------------------------------------------------------------------------

void TImportPlanning::InitialiserImport(TCorrespondanceImport* ACorresp) {
    TImportTlx::InitialiserImport(ACorresp);
    FNumPlaceToPlanningCours.reset();
    if (FEnSimulation) return;
    FNumPlaceToPlanningCours = std::make_unique<TListesPlanning>();
    if (FRapportDetaille)
        FRapportDetaille->DefinirEntitePrincipale(import_planning_messages::RS_EntiteCours, u"Cours");
}

void TImportPlanning::AjouterCoursALaPlace(TListesPlanning& AListes, uint32_t APlace,
                                           std::unique_ptr<TPlanningCours> ACours) {
    AListes[APlace].push_back(TEntreePlanning{std::move(ACours), nullptr});
}

bool TImportPlanning::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                                   const TypeHandlerImportExport& AHandlerErreur) {
    namespace m = import_planning_messages;
    const bool resultat = TImportTlx::ValiderTuple(ANumeroLigne, ACorresp, AHandlerErreur);
    if (FEnSimulation || !FNumPlaceToPlanningCours) return resultat;
    TUtilitaireImport& u = TUtilitaireImport::Instance();
    const String libelle = Trim(FMat->FVal);
    bool cree = false;
    const uint32_t matiere = libelle.empty() ? 0 : u.ChercherOuCreerMatiere(libelle, TUtilitaireImport::CodeDepuisLibelle(libelle), cree);
    if (!matiere) return resultat;
    if (cree && FRapportDetaille) AjouterCreationEntite(m::RS_EntiteMatiere, matiere, {FMat->Nom(), FMat->FVal});
    const String nomProfesseur = Trim(FProf->FVal);
    const uint32_t professeur = nomProfesseur.empty() ? 0 : ChercherOuCreerProfesseurDepuisTexte(nomProfesseur, cree);
    if (!professeur) return resultat;
    if (cree && FRapportDetaille) AjouterCreationEntite(m::RS_EntiteProfesseur, professeur, {FProf->Nom(), FProf->FVal});
    TParametresGrille* grille = FXiBase ? FXiBase->ParametresGrille() : nullptr;
    if (!grille) return resultat;
    TXiClasse* classes = FXiBase->XiClasse();
    // The base's empty class never makes a course by itself.
    const uint32_t initiale = classes ? classes->NumeroClasseVide() : 0;
    for (TChampImportGrilleTlx* cellule : FGrille) {
        TPlanningProfesseur entree;
        entree.FNumeroProfesseur = professeur;
        entree.FNumeroMatiere = matiere;
        bool avecClasse = false;
        for (int32_t v = 0; v < cellule->GetNbValeurs(); ++v) {
            const String nom = cellule->GetValeur(v);
            if (nom.empty()) continue;
            // A class made here is extracted, as the courses it gets are, in the base's first calendar.
            const uint32_t classe = ChercherOuCreerClasseAvecCalendrier(nom, cree);
            if (!classe) continue;
            if (cree && FRapportDetaille && classe != initiale)
                AjouterCreationEntite(m::RS_EntiteClasse, classe, {m::RS_EntiteClasse, nom});
            entree.AjouterClasse(classe);
            avecClasse = avecClasse || classe != initiale;
        }
        if (!avecClasse) continue;
        auto cours = std::make_unique<TPlanningCours>();
        cours->FDuree = int32_t(grille->PlacesParSequence());
        // The week's places run over the working days alone: a day not worked before the
        // cell's (Monday, say) takes none of them.
        cours->FPlace = grille->NombreJoursOuvresParmi(cellule->FNumeroJour) * grille->PlacesParJour() +
                        cellule->FNumeroPlace;
        cours->FLigne = ANumeroLigne;
        cours->FProfesseurs[professeur] = std::move(entree);
        const uint32_t place = cours->FPlace;
        AjouterCoursALaPlace(*FNumPlaceToPlanningCours, place, std::move(cours));
    }
    return resultat;
}

void TImportPlanning::FusionnerALaPlace(std::vector<TEntreePlanning>& AListe) {
    std::vector<bool> absorbe(AListe.size(), false);
    for (size_t i = 0; i < AListe.size(); ++i) {
        if (absorbe[i] || !AListe[i].Cours) continue;
        TPlanningCours& c = *AListe[i].Cours;
        for (size_t j = i + 1; j < AListe.size(); ++j) {
            if (absorbe[j] || !AListe[j].Cours) continue;
            const TPlanningCours& e = *AListe[j].Cours;
            if (!c.PartageUneClasseAvec(e)) continue;
            // A teacher the course already has keeps his subject and classes.
            for (const auto& [numero, professeur] : e.FProfesseurs)
                if (!c.FProfesseurs.count(numero)) c.FProfesseurs[numero].Assign(professeur);
            absorbe[j] = true;
        }
    }
    std::vector<TEntreePlanning> restants;
    for (size_t i = 0; i < AListe.size(); ++i)
        if (!absorbe[i]) restants.push_back(std::move(AListe[i]));
    AListe = std::move(restants);
}

void TImportPlanning::FusionnerSequencesConsecutives(TListesPlanning& AListes, uint32_t APlacesParSequence,
                                                     uint32_t APlacesParJour, uint32_t APlacesParSemaine) {
    if (APlacesParSequence == 0 || APlacesParJour == 0) return;
    for (uint32_t p = 0; p + 1 < APlacesParSemaine; p += APlacesParSequence) {
        const uint32_t suivante = p + APlacesParSequence;
        if (p / APlacesParJour != suivante / APlacesParJour) continue;
        const auto a = AListes.find(p);
        const auto b = AListes.find(suivante);
        if (a == AListes.end() || b == AListes.end()) continue;
        std::vector<size_t> absorbes;
        std::vector<TPlanningCours*> rejoints;
        for (const TEntreePlanning& entree : a->second) {
            TPlanningCours* c = entree.Designe();
            if (!c) continue;
            for (size_t f = 0; f < b->second.size(); ++f) {
                const TEntreePlanning& autre = b->second[f];
                if (!autre.Cours || std::find(absorbes.begin(), absorbes.end(), f) != absorbes.end()) continue;
                if (!c->EstIdentiqueA(*autre.Cours)) continue;
                c->FDuree += autre.Cours->FDuree;
                absorbes.push_back(f);
                rejoints.push_back(c);
            }
        }
        // Each absorbed course leaves the list; a link to the course it joined goes at its end.
        std::vector<TEntreePlanning> restants;
        for (size_t f = 0; f < b->second.size(); ++f)
            if (std::find(absorbes.begin(), absorbes.end(), f) == absorbes.end()) restants.push_back(std::move(b->second[f]));
        for (TPlanningCours* rejoint : rejoints) restants.push_back(TEntreePlanning{nullptr, rejoint});
        b->second = std::move(restants);
    }
}

// A course gathering several cells becomes complex: each teacher keeps the classes of his own
// cells, neither shared nor split with the others.
void TImportPlanning::RepartirParCellules(uint32_t ACours,
                                          const std::vector<std::pair<uint32_t, uint32_t>>& AHorsDeSesClasses) {
    TPrecisionsCoursComplexe precisions(FXiBase, ACours, CDomainePlein, nullptr);
    precisions.AffecterPrecisionsParDefaut();
    for (const auto& [rprof, rclasse] : AHorsDeSesClasses) {
        const int32_t groupe = precisions.IndiceGroupeDeRProf(rprof);
        if (groupe < 0) continue;
        precisions.PreciserRClasseAPartager(rclasse, groupe, false);
        precisions.PreciserRClasseADedoubler(rclasse, groupe, false);
    }
    precisions.RendreExclusivesLesClassesMonoPartagees();
    TRepartiteurCoursComplexe::RepartirEtGenererSeances(&precisions, rModeRepartitionStd, true, false);
}

uint32_t TImportPlanning::CreerCours(const TPlanningCours& ACours) {
    namespace m = import_planning_messages;
    TBaseXiBrv* base = FXiBase;
    if (!base || ACours.FProfesseurs.empty()) return 0;
    const std::vector<uint32_t> classes = ACours.Classes();
    // The teachers' subject, or one "not designated" when they differ.
    uint32_t matiere = ACours.FProfesseurs.begin()->second.FNumeroMatiere;
    for (const auto& [numero, professeur] : ACours.FProfesseurs)
        if (professeur.FNumeroMatiere != matiere) {
            bool cree = false;
            matiere = TUtilitaireImport::Instance().ChercherOuCreerMatiere(
                m::RS_MatiereNonDesignee, TUtilitaireImport::CodeDepuisLibelle(m::RS_MatiereNonDesignee), cree);
            break;
        }
    ComPtr<IServiceCours> service;
    uint32_t cours = 0;
    try {
        service = ServiceBaseCourante<IServiceCours>();
        cours = service->CreerCoursSimple(SemaineAB, CDomainePlein.FSemaines, uint32_t(ACours.FDuree), matiere, classes,
                                          Classe, 0, false, 0);
    } catch (...) {
        return 0;
    }
    if (!cours) return 0;
    if (TXiCours* table = base->XiCours()) {
        TypeCours article{};
        if (table->TryLireArticle(cours, article) && !article.DansDomaine) {
            article.DansDomaine = true;
            table->ModifierArticleSansControle(cours, article);
        }
    }
    ExtraireCours(cours, true, true);
    const std::vector<uint32_t> ceCours{cours};
    TCardinalDynArray professeurs;
    for (const auto& [numero, professeur] : ACours.FProfesseurs) professeurs.push_back(numero);
    try {
        const TypeRefus refus = EnsembleRefusDeRefusMultiple(
            service->ModifierRessources(ceCours, Professeur, {}, professeurs, CDomainePlein.FSemaines, {}));
        if (!refus.Empty()) return cours;
        TXiRelationCoursRessource* liens = base->XiRelationCoursRessource();
        // Each teacher's relation against the classes of the course he does not teach.
        std::vector<std::pair<uint32_t, uint32_t>> horsDeSesClasses;
        for (const auto& [numero, professeur] : ACours.FProfesseurs) {
            const uint32_t rprof = liens->ChercherRelation(cours, Professeur, numero);
            if (!rprof) return cours;
            if (professeur.FNumeroMatiere != matiere)
                service->ModifierMatiereProfDansCours(cours, numero, professeur.FNumeroMatiere);
            for (uint32_t classe : classes)
                if (!std::binary_search(professeur.FClasses.begin(), professeur.FClasses.end(), classe))
                    if (const uint32_t rclasse = liens->ChercherRelation(cours, Classe, classe))
                        horsDeSesClasses.emplace_back(rprof, rclasse);
        }
        if (!horsDeSesClasses.empty()) RepartirParCellules(cours, horsDeSesClasses);
        TypeResultatPlacement resultat;
        service->Placer(cours, ACours.FPlace, SemaineAB, uint32_t(ACours.FDuree), CDomainePlein, {}, resultat);
    } catch (...) {
        // What the course service refused leaves the course as far as it got.
    }
    return cours;
}

void TImportPlanning::ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport*) {
    namespace m = import_planning_messages;
    if (!FNumPlaceToPlanningCours) return;
    TListesPlanning& listes = *FNumPlaceToPlanningCours;
    TParametresGrille* grille = FXiBase ? FXiBase->ParametresGrille() : nullptr;
    for (auto& [place, liste] : listes) FusionnerALaPlace(liste);
    if (grille)
        FusionnerSequencesConsecutives(listes, grille->PlacesParSequence(), grille->PlacesParJour(),
                                       grille->PlacesParSemaine());
    for (auto& [place, liste] : listes)
        for (TEntreePlanning& entree : liste) {
            if (!entree.Cours) continue;
            if (FRapportDetaille) FRapportDetaille->SetNumeroLigne(entree.Cours->FLigne);
            if (const uint32_t cours = CreerCours(*entree.Cours); cours && FRapportDetaille)
                AjouterCreationEntite(m::RS_EntiteCours, cours);
        }
    FNumPlaceToPlanningCours.reset();
    if (FXiBase) MaJPointeurRelationClasseMatiere(FXiBase, false);
}

#include "engine/grid/MasqueCours.h"

#include "engine/foundations/TamponChangementsXi.h"
#include "engine/grid/Diagnostics.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/grid/PoidsCours.h"
#include "engine/meetings/ParcoursBaseXi.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "engine/occupation/WinDispo.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <algorithm>
#include <bit>
#include <vector>

TMasqueCours::TMasqueCours(TBaseXiBrv* ABase, uint32_t ANumeroCours, uint32_t ANoRessourceAvant,
                           uint32_t ANoRessourceApres, TypeGenreRessource AGenreRessourceAvant,
                           TypeGenreRessource AGenreRessourceApres, bool ASurUneSeulePlace,
                           const TypeDomaine& ADomaine)
    : FNumeroCours(ANumeroCours), FNoRessourceAvant(ANoRessourceAvant), FNoRessourceApres(ANoRessourceApres),
      FGenreRessourceAvant(AGenreRessourceAvant), FGenreRessourceApres(AGenreRessourceApres), FDomaine(ADomaine) {
    Remplir(ABase, ANumeroCours, ASurUneSeulePlace, ADomaine);
}

void TMasqueCours::Reconstruire(TBaseXiBrv* ABase, uint32_t ANumeroCours, uint32_t ANoRessourceAvant,
                                uint32_t ANoRessourceApres, TypeGenreRessource AGenreRessourceAvant,
                                TypeGenreRessource AGenreRessourceApres, bool ASurUneSeulePlace,
                                const TypeDomaine& ADomaine) {
    std::vector<TypeMasqueALaPlace> table = std::move(FTable);
    table.clear();
    *this = TMasqueCours(std::span<const TypeDomaine>());
    FTable = std::move(table);
    FNumeroCours = ANumeroCours;
    FNoRessourceAvant = ANoRessourceAvant;
    FNoRessourceApres = ANoRessourceApres;
    FGenreRessourceAvant = AGenreRessourceAvant;
    FGenreRessourceApres = AGenreRessourceApres;
    FDomaine = ADomaine;
    FPlacesDebut = TFixedArrayOfTypeValeur();
    Remplir(ABase, ANumeroCours, ASurUneSeulePlace, ADomaine);
}

void TMasqueCours::Remplir(TBaseXiBrv* ABase, uint32_t ANumeroCours, bool ASurUneSeulePlace,
                           const TypeDomaine& ADomaine) {
    TXiCours* cours = ABase->XiCours();
    TSauvegardeCourant sauve(cours);
    // Read where it is stored: nothing below writes the course table, and only a father's
    // children are made current (by their walk).
    const TArticle<TypeCours>* a = ANumeroCours != 0 ? cours->GetArticle(ANumeroCours, 0) : nullptr;
    if (!a) return;
    const TypeCours& c = a->Contenu();
    FDuree = ASurUneSeulePlace ? 1 : std::min(c.Duree, CDureeMax);
    FTable.resize(FDuree);
    FPlacesDebut.Initialiser(int32_t(FDuree), ADomaine);
    FDomaine = c.DomainePotentiel * ADomaine;
    if (FDomaine.EstVide()) return;
    if (c.Parente == ::CoursPere) {
        FCoursPere = true;
        FCoursPereEnHebdo = c.Periode == SemaineAB;
        auto fils = [this, cours](TBaseXiBrv* B, void*) {
            RemplirMasqueCours(B, cours->GestionCourant()->NumeroArticleCourant(), cours->Courant().Contenu);
            return false;
        };
        ParcourirCoursLies(ABase, ANumeroCours, fils, nullptr);
    } else {
        if (c.Parente == CoursFils) {
            TArticle<TypeCours>* pere = cours->GetArticle(c.NumeroCoursPere, 0);
            FCoursPereEnHebdo = pere && pere->Contenu().Periode == SemaineAB;
        }
        RemplirMasqueCours(ABase, ANumeroCours, c);
    }
}

std::unique_ptr<TDiagnostics> G_Diagnostics;
std::unique_ptr<TDiagnostics> G_DiagnosticsAssouplis;

namespace {

// A resource of a course as its walk hands it over, with the walk's count of merged links.
struct TypeLienMasqueGarde {
    TypeGenreRessource Genre;
    uint32_t Numero;
    int32_t NombreOccurrences;
    TypeDomaine Domaine;
    int32_t NombreRelations;
};

// The resources of the last course whose links a mask walked, on which weeks, and the change
// stamp of the tables the walk reads (0: none kept). Main thread only, as the engine is.
struct TypeLiensMasqueGardes {
    TBaseXiBrv* Base = nullptr;
    uint32_t Cours = 0;
    uint64_t Semaines = 0;
    uint64_t Tampon = 0;
    int32_t NombreRelationsApres = 0;
    std::vector<TypeLienMasqueGarde> Liens;
};
TypeLiensMasqueGardes G_LiensMasqueGardes;

// The course at the place in week ASemaine: the first one noted, or "several" once another comes.
void NoterNumeroCours(TypeMasqueALaPlace& AMasque, uint32_t ASemaine, int32_t ANumero) {
    const int32_t present = AMasque.NumeroCoursALaPlace.GetValeurEntiereHebdomadaire(ASemaine);
    if (present == 0)
        AMasque.NumeroCoursALaPlace.SetValeurEntiereHebdomadaire(ASemaine, ANumero);
    else if (present != ANumero)
        AMasque.NumeroCoursALaPlace.SetValeurEntiereHebdomadaire(ASemaine, TMasqueCours::CPlusieursCours);
}

} // namespace

TMasqueCours::TMasqueCours(std::span<const TypeDomaine> ADomainesParPlace)
    : FNumeroCours(0), FNoRessourceAvant(0), FNoRessourceApres(0), FGenreRessourceAvant(Professeur),
      FGenreRessourceApres(Professeur), FDuree(uint32_t(std::min<size_t>(ADomainesParPlace.size(), CDureeMax))) {
    FTable.resize(FDuree);
    FPlacesDebut.Initialiser(int32_t(FDuree), CMasqueDomaine);
    for (uint32_t i = 0; i < FDuree; ++i) {
        FTable[i].DomaineALaPlace = ADomainesParPlace[i] * CMasqueDomaine;
        FDomaine.AjouterDomaine(FTable[i].DomaineALaPlace);
    }
}

void TMasqueCours::RemplirMasqueCours(TBaseXiBrv* ABaseXi, uint32_t ANumero, const TypeCours& ACours) {
    TypeDomaine d = ACours.DomainePotentiel * FDomaine;
    // In a weekly father, a child takes only the weeks of its own week kind.
    if (FCoursPere && FCoursPereEnHebdo) d = d * DomaineDuGenrePeriode(ACours.Periode, ABaseXi);
    if (d.EstVide()) return;
    // The resources are read by number (the step reads only what it is given): none of them,
    // nor their links, is made current. An evaluation makes a mask per resource of the course:
    // the links found by the first walk serve the others while the tables are unchanged.
    TypeLiensMasqueGardes& g = G_LiensMasqueGardes;
    const uint64_t tampon = TamponChangementsTables({ABaseXi->XiRelationCoursRessource(), ABaseXi->XiProfesseur(),
                                                     ABaseXi->XiGroupe(), ABaseXi->XiClasse(),
                                                     ABaseXi->XiPartieDeClasse(), ABaseXi->XiSalle()});
    if (tampon == 0 || tampon != g.Tampon || ABaseXi != g.Base || ANumero != g.Cours || d.Bits() != g.Semaines) {
        g.Tampon = 0;
        g.Liens.clear();
        auto noter = [&g](TBaseXiBrv*, void* P) {
            const auto& r = *static_cast<const TypeRessourceParcourue*>(P);
            g.Liens.push_back({r.Genre, r.Numero, r.NombreOccurrences, r.Domaine, NombreRelationsRessource});
            return false;
        };
        ParcourirRessourcesDuCoursEnPlace(ABaseXi, ANumero, noter, nullptr, {}, d);
        g.NombreRelationsApres = NombreRelationsRessource;
        g.Base = ABaseXi;
        g.Cours = ANumero;
        g.Semaines = d.Bits();
        g.Tampon = tampon;
    }
    // By index: nothing a step reads walks a course's links for a mask again, but the list
    // is the engine's.
    for (size_t i = 0; i < g.Liens.size(); ++i) {
        const TypeLienMasqueGarde l = g.Liens[i];
        NombreRelationsRessource = l.NombreRelations;
        const TypeRessourceParcourue r{nullptr, l.Genre, l.Numero, l.NombreOccurrences, l.Domaine};
        RemplirMasquePourRessource(ABaseXi, ANumero, ACours, r);
    }
    NombreRelationsRessource = g.NombreRelationsApres;
}

void TMasqueCours::RemplirMasquePourRessource(TBaseXiBrv* ABaseXi, uint32_t ANumero, const TypeCours& ACours,
                                              const TypeRessourceParcourue& ARessource) {
    const TypeRessourceParcourue* r = &ARessource;
    const TypeDomaine d = r->Domaine * CMasqueDomaine;
    if (d.EstVide()) return;
    const TypeCours& c = ACours;
    const uint32_t numero = ANumero;
    const uint32_t debut = FCoursPere && c.Parente == CoursFils ? c.Place : 0;
    const uint32_t fin = std::min(debut + c.Duree, FDuree);
    if (FNoRessourceApres == 0 ||
        RessourcesSeRecouvrent(ABaseXi, FGenreRessourceApres, FNoRessourceApres, r->Genre, r->Numero))
        for (uint32_t i = debut; i < fin; ++i) FTable[i].NombreNecessairesALaPlace.Ajouter(1, d);
    if (FNoRessourceAvant != 0 &&
        !RessourcesSeRecouvrent(ABaseXi, FGenreRessourceAvant, FNoRessourceAvant, r->Genre, r->Numero))
        return;
    int32_t poids = 0;
    if (r->Genre == Classe || r->Genre == PartieDivision)
        poids = int32_t(PoidsDuCours(ABaseXi, r->Genre, r->Numero, numero, FNoRessourceApres == 0));
    AjouterPlage(d, debut, fin, numero, poids);
}

void TMasqueCours::AjouterPlage(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ANumeroCours,
                                int32_t APoid) {
    const TypeDomaine d = ADomaine * CMasqueDomaine;
    AFin = std::min(AFin, FDuree);
    if (ANumeroCours == 0 || d.EstVide() || ADebut >= AFin) return;
    const int32_t numero = int32_t(ANumeroCours);
    for (uint32_t i = ADebut; i < AFin; ++i) {
        TypeMasqueALaPlace& m = FTable[i];
        FDureesHebdomadaires.Ajouter(1, d - m.DomaineALaPlace);
        FPoidsHebdomadaires.Ajouter(APoid, d);
        m.DomaineALaPlace.AjouterDomaine(d);
        for (uint64_t bits = d.Semaines(); bits != 0; bits &= bits - 1)
            NoterNumeroCours(m, uint32_t(std::countr_zero(bits)), numero);
    }
    // The offsets ascend: the first and last of the range bound each week once.
    const int32_t premier = int32_t(ADebut), dernier = int32_t(AFin - 1);
    for (uint64_t bits = d.Semaines(); bits != 0; bits &= bits - 1) {
        const uint32_t w = uint32_t(std::countr_zero(bits));
        FPlacesDebut.SetValeurEntiereHebdomadaire(w, std::min(FPlacesDebut.GetValeurEntiereHebdomadaire(w), premier));
        FPlacesFin.SetValeurEntiereHebdomadaire(w, std::max(FPlacesFin.GetValeurEntiereHebdomadaire(w), dernier));
    }
}

int32_t TMasqueCours::GetNombreNecessaires(const TypeDomaine& ADomaine, uint32_t APlace) const {
    if ((ADomaine * CMasqueDomaine).EstVide()) return 0;
    return FTable[APlace].NombreNecessairesALaPlace.GetValeurEntiere(ADomaine * CMasqueDomaine, MM_ValMax);
}

int32_t TMasqueCours::GetNumeroCours(const TypeDomaine& ADomaine, uint32_t APlace) const {
    if ((ADomaine * CMasqueDomaine).EstVide()) return 0;
    return FTable[APlace].NumeroCoursALaPlace.GetValeurEntiere(ADomaine * CMasqueDomaine, MM_ValMax);
}

bool TMasqueCours::Ajouter(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ANumeroCours, int32_t APoid) {
    const TypeDomaine d = ADomaine * CMasqueDomaine;
    if (ANumeroCours == 0 || d.EstVide() || APlace >= FDuree) return false;
    TypeMasqueALaPlace& m = FTable[APlace];
    FDureesHebdomadaires.Ajouter(1, d - m.DomaineALaPlace);
    FPoidsHebdomadaires.Ajouter(APoid, d);
    m.DomaineALaPlace.AjouterDomaine(d);
    const int32_t numero = int32_t(ANumeroCours);
    for (uint64_t bits = d.Semaines(); bits != 0; bits &= bits - 1) {
        const uint32_t w = uint32_t(std::countr_zero(bits));
        NoterNumeroCours(m, w, numero);
        FPlacesDebut.SetValeurEntiereHebdomadaire(
            w, std::min(FPlacesDebut.GetValeurEntiereHebdomadaire(w), int32_t(APlace)));
        FPlacesFin.SetValeurEntiereHebdomadaire(w, std::max(FPlacesFin.GetValeurEntiereHebdomadaire(w), int32_t(APlace)));
    }
    return false;
}

bool TMasqueCours::EstVide() const {
    return std::all_of(FTable.begin(), FTable.end(), [](const TypeMasqueALaPlace& m) { return m.DomaineALaPlace.EstVide(); });
}

TypeEnsemblePlacesJour TMasqueCours::MasqueHebdomadaire(uint32_t ASemaine, uint32_t APlaceDebut) const {
    TypeEnsemblePlacesJour places;
    for (uint32_t i = 0; i < FDuree && APlaceDebut + i <= 255; ++i)
        if (FTable[i].DomaineALaPlace.Contient(ASemaine)) places.Include(uint8_t(APlaceDebut + i));
    return places;
}

String TMasqueCours::InfosDebug(const TypeDomaine& ADomaine, const String& ATitre) const {
    const TypeDomaine semaines = ADomaine * FDomaine;
    String texte = ATitre;
    if (!ATitre.empty()) texte += u"\r\n";
    texte += Format(u"%6s", String());
    for (uint64_t bits = semaines.Semaines(); bits != 0; bits &= bits - 1)
        texte += Format(u"%4d", int32_t(std::countr_zero(bits)));
    for (uint32_t i = 0; i < FDuree; ++i) {
        texte += u"\r\n" + Format(u"%3d : ", int32_t(i));
        for (uint64_t bits = semaines.Semaines(); bits != 0; bits &= bits - 1)
            texte += Format(u"%4d ", GetNumeroCoursHebdomadaire(uint32_t(std::countr_zero(bits)), i));
    }
    return texte;
}

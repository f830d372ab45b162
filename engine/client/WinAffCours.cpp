#include "engine/client/WinAffCours.h"

#include "engine/client/AppelsServices.h"
#include "engine/client/ServicesClient.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/occupation/PonderationsEtCoursImpairs.h"
#include "engine/occupation/WinDispo.h"
#include "engine/occupation/WinEffectif.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_Site.h"

#include <algorithm>
#include <vector>

TypeEnsembleCardinal G_SitesPossiblesCours;
TypeEnsembleCardinal G_SitesImpossiblesCours;

namespace {

bool LireCoursCourant(TypeCours& ACours) {
    TXiCours* cours = TableBaseCourante<TXiCours>();
    return cours && cours->TryLireArticle(NumeroCourantTable<TXiCours>(), ACours);
}

// The resources of the genre linked to the course, each once, in link order.
std::vector<uint32_t> RessourcesDuCours(TBaseXiBrv* ABase, uint32_t ACours, TypeGenreRessource AGenre) {
    std::vector<uint32_t> ressources;
    for (uint32_t lien : ABase->XiRelationCoursRessource()->NumerosRelationsDuCoursParGenre(ACours, AGenre)) {
        const uint32_t r = ABase->XiRelationCoursRessource()->GetArticleExistant(lien)->Contenu().NumeroRessource;
        if (std::find(ressources.begin(), ressources.end(), r) == ressources.end()) ressources.push_back(r);
    }
    return ressources;
}

constexpr const char16_t* CMarqueDifference = u" *";

// One of the course's teacher links names a value (alternation, weighting) that is set (neither
// 0 nor AParDefaut) and differs from the course's own.
template <class F>
bool LienProfesseurDifferent(TBaseXiBrv* ABase, uint32_t ACours, uint32_t APropre, uint32_t AParDefaut, F AValeur) {
    TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
    for (uint32_t lien : liens->NumerosRelationsDuCoursParGenre(ACours, Professeur)) {
        const uint32_t v = AValeur(liens->GetArticleExistant(lien)->Contenu());
        if (v != 0 && v != AParDefaut && v != APropre) return true;
    }
    return false;
}

// A father course one of whose children has another value than APropre.
template <class F>
bool FilsDifferent(TBaseXiBrv* ABase, const TypeCours& ACours, uint32_t ANumero, uint32_t APropre, F AValeur) {
    if (ACours.Parente != CoursPere) return false;
    for (uint32_t fils : ABase->XiCours()->NumerosCoursFils(ANumero))
        if (AValeur(ABase->XiCours()->GetArticleExistant(fils)->Contenu()) != APropre) return true;
    return false;
}

uint32_t AlternanceVide(TBaseXiBrv* ABase) {
    return ABase->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
}

bool AlternanceDeLienDifferente(TBaseXiBrv* ABase, uint32_t ANumero, const TypeCours& ACours) {
    return LienProfesseurDifferent(ABase, ANumero, ACours.NumeroAlternance, AlternanceVide(ABase),
                                   [](const TypeRelationCoursRessource& l) { return l.NumeroAlternance; });
}

} // namespace

String LibelleJourCoursCourant() {
    TypeCours cours;
    if (!LireCoursCourant(cours) || (cours.Etat != Impose && cours.Etat != Pose)) return {};
    TBaseXiBrv* base = BaseCouranteClient();
    const uint32_t placesParJour = base->ParametresGrille()->PlacesParJour();
    if (placesParJour == 0) return {};
    return NomJour(base, cours.Place / placesParJour, true);
}

String LibelleSemainesCoursCourant(bool AMarquer) {
    TypeCours cours;
    if (!LireCoursCourant(cours)) return {};
    String libelle = cours.StrDomaineCours();
    if (AMarquer && AlternanceDeLienDifferente(BaseCouranteClient(), NumeroCourantTable<TXiCours>(), cours))
        libelle += CMarqueDifference;
    return libelle;
}

String LibelleAlternanceCoursCourant(TypeLibelleAlternance AGenre, bool AMarquer) {
    TypeCours cours;
    if (!LireCoursCourant(cours)) return {};
    TBaseXiBrv* base = BaseCouranteClient();
    const uint32_t vide = AlternanceVide(base);
    TypeAlternance alternance;
    if (cours.NumeroAlternance == 0 || cours.NumeroAlternance == vide ||
        !base->XiAlternance()->TryLireArticle(cours.NumeroAlternance, alternance))
        return LibelleSemainesCoursCourant(AMarquer);
    String libelle = AGenre == LA_Fraction ? String() : alternance.Code;
    if (AGenre != LA_Code) {
        const String fraction =
            IntToStr(alternance.Numerateur) + u"/" + IntToStr(base->ParametresAnnee()->NombreSemaines());
        libelle += AGenre == LA_CodeEtFraction ? u" (" + fraction + u")" : fraction;
    }
    const uint32_t numero = NumeroCourantTable<TXiCours>();
    if (AMarquer && (FilsDifferent(base, cours, numero, cours.NumeroAlternance,
                                   [](const TypeCours& c) { return c.NumeroAlternance; }) ||
                     AlternanceDeLienDifferente(base, numero, cours)))
        libelle += CMarqueDifference;
    return libelle;
}

String LibellePonderationCoursCourant(bool AMarquer) {
    TypeCours cours;
    if (!LireCoursCourant(cours)) return {};
    TBaseXiBrv* base = BaseCouranteClient();
    String libelle = TexteCoefficientPonderation(base, cours.NumeroPonderation);
    const uint32_t numero = NumeroCourantTable<TXiCours>();
    if (AMarquer && (FilsDifferent(base, cours, numero, cours.NumeroPonderation,
                                   [](const TypeCours& c) { return c.NumeroPonderation; }) ||
                     LienProfesseurDifferent(base, numero, cours.NumeroPonderation,
                                             base->XiPonderation()->NumeroPonderationStandard(),
                                             [](const TypeRelationCoursRessource& l) { return l.NumeroPonderation; })))
        libelle += CMarqueDifference;
    return libelle;
}

String LibelleHeureDebutCoursCourant() {
    TypeCours cours;
    if (!LireCoursCourant(cours) || (cours.Etat != Impose && cours.Etat != Pose)) return {};
    TBaseXiBrv* base = BaseCouranteClient();
    const uint32_t placesParJour = base->ParametresGrille()->PlacesParJour();
    if (placesParJour == 0) return {};
    return u"  " + base->ParametresLibelle()->GetStrHeureLibelleHoraire(H_Debut, cours.Place % placesParJour);
}

String LibelleRepartitionCoursCourant() {
    TypeCours cours;
    if (!LireCoursCourant(cours) || cours.Parente != CoursPere) return {};
    switch (cours.ModeRepartitionReel) {
    case TypeModeRepartition::Simple:
        return WinAffCours_RS_RepartitionStd_Abrev;
    case TypeModeRepartition::Alterne:
    case TypeModeRepartition::AUnProf:
        return WinAffCours_RS_RepartitionAlt_Abrev;
    case TypeModeRepartition::SimpleQ:
    case TypeModeRepartition::QUnProf:
        return WinAffCours_RS_RepartitionStdQ__Abrev;
    case TypeModeRepartition::AlterneQ:
        return WinAffCours_RS_RepartitionAltQ_Abrev;
    case TypeModeRepartition::SimplePermutable:
        return WinAffCours_RS_RepartitionStdPermut_Abrev;
    case TypeModeRepartition::QuinzainesClasses:
        return WinAffCours_RS_RepartitionClasseQ_Abrev;
    default:
        return WinAffCours_RS_FicCoursPersoAbrev;
    }
}

String LibelleModaliteCoursCourant() {
    TypeCours cours;
    TypeModalite modalite;
    TXiModalite* modalites = TableBaseCourante<TXiModalite>();
    if (!LireCoursCourant(cours) || !modalites || !modalites->TryLireArticle(cours.NumeroModalite, modalite)) return {};
    return modalite.Libelle;
}

int32_t EffectifCoursCourant() {
    TypeCours cours;
    if (!LireCoursCourant(cours)) return 0;
    TBaseXiBrv* base = BaseCouranteClient();
    const uint32_t semaine = G_DomaineSemainesClient.PremiereSemaine();
    const uint32_t numero = NumeroCourantTable<TXiCours>();
    const std::vector<uint32_t> groupes = RessourcesDuCours(base, numero, Groupe);
    int32_t total = 0;
    for (uint32_t g : groupes) {
        const int32_t effectif = EffectifRessource(Groupe, g, true, semaine);
        if (effectif < 0) return effectif;
        total += effectif;
    }
    for (TypeGenreRessource genre : {Classe, PartieDivision}) {
        for (uint32_t r : RessourcesDuCours(base, numero, genre)) {
            bool dansUnGroupe = false;
            for (uint32_t g : groupes)
                dansUnGroupe = dansUnGroupe || base->XiRelationGroupeComposante()->ChercherRelation(g, genre, r) != 0;
            if (dansUnGroupe) continue;
            const int32_t effectif = EffectifRessource(genre, r, true, semaine);
            if (effectif < 0) return effectif;
            total += effectif;
        }
    }
    return total;
}

void CalculerSitesDesCours(TJeuDeContraintesCours& AJeu, std::span<const uint32_t> ACours, bool APourSelectionSalle) {
    G_SitesPossiblesCours = {};
    G_SitesImpossiblesCours = {};
    TBaseXiBrv* base = BaseCouranteClient();
    if (!base) return;
    std::vector<uint32_t> sites;
    base->XiSite()->TousLesNumeros(sites);
    for (uint32_t s : sites) G_SitesPossiblesCours.Add(s);
    TGestionCourant_* courant = base->XiCours()->GestionCourant();
    courant->Sauver();
    for (uint32_t cours : ACours) {
        if (!courant->Acceder(cours)) continue;
        const TypeEnsembleCardinal impossibles = AJeu.SitesImpossiblesPourCoursCourant(
            G_SitesPossiblesCours, true, APourSelectionSalle, G_DomaineSemainesClient);
        for (uint32_t s : impossibles) {
            G_SitesPossiblesCours.Remove(s);
            G_SitesImpossiblesCours.Add(s);
        }
    }
    courant->Restaurer();
}

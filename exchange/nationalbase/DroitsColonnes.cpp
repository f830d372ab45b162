#include "exchange/nationalbase/DroitsColonnes.h"

#include <algorithm>
#include <initializer_list>

namespace droits_colonnes {

using TEnsemble = std::vector<String>;

const TEnsemble kEvaluationProfesseurs = {
    u"ColProfTrouGlobal", u"ColProfTrouCumul", u"ColProfTrouDemiHeure", u"ColProfTrou1h",
    u"ColProfTrouNh",     u"ColProfCoursIsoles", u"ColProfDemiJour",    u"ColProfEvaluationTLX",
    u"ColProfCritere1AvOptim", u"ColProfCritere2AvOptim"};
const TEnsemble kDonneesProfesseurs = {
    u"ColProfAbreviation", u"ColProfPond", u"ColProfAHE", u"ColProfDecharge", u"ColProfHSA", u"ColProfDisci",
    u"ColProfMh",          u"ColProfJEG",  u"ColProfPLG", u"ColProfDJT",      u"ColProfTravDemi", u"ColProfSta",
    u"ColProfAbs",         u"ColProfCns",  u"ColInfosProf", u"ColProfClasses", u"ColProfEmail",
    u"ColProfMatierePref"};
const TEnsemble kEvaluationClasses = {
    u"ColClasseTrousToleres", u"ColClasseTrouGlobal",  u"ColClasseTrouCumul",   u"ColClasseTrouDemiHeure",
    u"ColClasseTrou1h",       u"ColClasseTrouNh",      u"ColClasseCoursIsoles", u"ColClasseDemiJour",
    u"ColClasseEvaluationTLX", u"ColClasseCritere1AvOptim", u"ColClasseCritere2AvOptim"};
const TEnsemble kDonneesClasses = {
    u"ColClasseEff", u"ColClasseEffSaisi", u"ColClasseEffCalcule", u"ColClasseNiv", u"ColClasseFamille",
    u"ColClasseDP",  u"ColClasseMEF",      u"ColClasseMh",         u"ColClasseJEG", u"ColClasseProfPrincipal",
    u"ColClasseHS",  u"ColClasseInfos",    u"ColClasseCouleur",    u"ColClasseSuffixe"};

bool Dans(const TEnsemble& AEnsemble, const String& AColonne) {
    return std::find(AEnsemble.begin(), AEnsemble.end(), AColonne) != AEnsemble.end();
}

bool Parmi(const String& AColonne, std::initializer_list<const char16_t*> ANoms) {
    return std::any_of(ANoms.begin(), ANoms.end(), [&](const char16_t* N) { return AColonne == N; });
}

void Retirer(TEnsemble& AEnsemble, const String& AColonne) {
    std::erase(AEnsemble, AColonne);
}

} // namespace droits_colonnes

void TDroitsColonnesRessources::Ecrire(uint8_t AListe, const String& AColonne, bool AAutorise) {
    bool actuel = false;
    if (FTable.LireAutorise(ContexteDroitsColonnes, AListe, AColonne, actuel) && actuel != AAutorise)
        FTable.EcrireAutorise(ContexteDroitsColonnes, AListe, AColonne, AAutorise);
}

void TDroitsColonnesRessources::AppliquerDroitColonne(uint8_t AListe, const String& AColonne) {
    namespace d = droits_colonnes;
    bool autorise = false;
    if (!FTable.LireAutorise(ContexteDroitsColonnes, AListe, AColonne, autorise)) return;
    const bool professeurs = AListe == ListeProfesseurs || AListe == ListeProfesseursSecondaire;
    const auto droitColonne = [&](const String& AColonneDroit) {
        uint8_t droit = 0;
        return FSource.DroitDeColonne(AColonneDroit, droit) && FSource.PossedeDroit(droit);
    };
    // The sets of the family, adjusted for the user and the base.
    d::TEnsemble evaluation = professeurs ? d::kEvaluationProfesseurs : d::kEvaluationClasses;
    d::TEnsemble donnees = professeurs ? d::kDonneesProfesseurs : d::kDonneesClasses;
    if (professeurs) {
        if (AListe == ListeProfesseurs && droitColonne(u"ColProfDerniereModif"))
            donnees.push_back(u"ColProfDerniereModif");
        if (!FSource.AutorisationProfesseur(0)) d::Retirer(donnees, u"ColProfDecharge");
        if (!FSource.AutorisationProfesseur(1)) d::Retirer(donnees, u"ColProfAHE");
    } else {
        if (AListe == ListeClasses && droitColonne(u"ColClasseDerniereModif"))
            donnees.push_back(u"ColClasseDerniereModif");
        for (const char16_t* c : {u"ColClasseNiv", u"ColClasseProfPrincipal", u"ColClasseMEF"})
            if (!FSource.AutorisationColonneClasse(c)) d::Retirer(donnees, c);
        if (FSource.PlusieursEtablissements()) donnees.push_back(u"ColClasseEtablissement");
    }
    const bool vue = FSource.Vue(professeurs ? GenreRessourceProfesseur : GenreRessourceClasse);
    const bool e = d::Dans(evaluation, AColonne), dd = d::Dans(donnees, AColonne);
    if ((e && vue) || (dd && !vue)) {
        autorise = true;
        if (professeurs) {
            if (AColonne == u"ColProfEmail" && !droitColonne(AColonne)) autorise = false;
            if (d::Parmi(AColonne, {u"ColProfEvaluationTLX", u"ColProfCritere1AvOptim", u"ColProfCritere2AvOptim"}) &&
                (!FSource.OptionDebug() || AListe == ListeProfesseursSecondaire))
                autorise = false;
        } else {
            const bool effectifsParEleves = FSource.BaseOuverte() && FSource.GestionParEleves() &&
                                            FSource.PossedeDroit(DroitEffectifsEleves);
            if (effectifsParEleves ? AColonne == u"ColClasseEff"
                                   : d::Parmi(AColonne, {u"ColClasseEffSaisi", u"ColClasseEffCalcule"}))
                autorise = false;
            if (d::Parmi(AColonne,
                         {u"ColClasseEvaluationTLX", u"ColClasseCritere1AvOptim", u"ColClasseCritere2AvOptim"}) &&
                (!FSource.OptionDebug() || AListe == ListeClassesSecondaire))
                autorise = false;
        }
    }
    if ((e && !vue) || (dd && vue)) autorise = false;
    Ecrire(AListe, AColonne, autorise);
}

void TDroitsColonnesRessources::AppliquerDroitsColonnes(bool AForcer) {
    const uint8_t courant = FSource.GenreRessourceCourant();
    if (courant == GenreRessourceProfesseur || AForcer)
        for (const uint8_t liste : {ListeProfesseurs, ListeProfesseursSecondaire})
            for (const String& colonne : FTable.Colonnes(liste)) AppliquerDroitColonne(liste, colonne);
    if (courant == GenreRessourceClasse || AForcer)
        for (const uint8_t liste : {ListeClasses, ListeClassesSecondaire})
            for (const String& colonne : FTable.Colonnes(liste)) AppliquerDroitColonne(liste, colonne);
}

void TDroitsColonnesRessources::AppliquerDroitsColonnesGroupes(bool ASansRedessin) {
    AppliquerDroitsColonnes(false);
    const bool droit = FSource.PossedeDroit(DroitEffectifsEleves);
    const bool autorisation = FSource.AutorisationEffectifsGroupes();
    Ecrire(ListeGroupes, u"ColGroupeEffSaisi", droit && autorisation);
    Ecrire(ListeGroupes, u"ColGroupeEffCalcule", droit && autorisation);
    Ecrire(ListeGroupes, u"ColGroupeEff", droit ? !autorisation : true);
    if (ASansRedessin) return;
    String produit, genre, vue;
    if (FSource.AffichageCourant(produit, genre, vue) && produit == u"TLXANNUEL" &&
        ((genre == u"GROUPE" && vue == u"PARTIE") || (genre == u"CLA" && vue == u"GROUPE")))
        FSource.RechargerAffichage();
}

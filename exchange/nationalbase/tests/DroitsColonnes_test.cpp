// The columns of the teacher, class and group lists a user may see, by user and base: the
// evaluation columns under the view switch, the data columns without it, the exceptions of
// rights, authorisations, debug option and pupil management.

#include "exchange/nationalbase/DroitsColonnes.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

class TTableInfosColonnesEssai : public ITableInfosColonnes {
public:
    TTableInfosColonnesEssai() {
        const std::vector<String> professeurs = {u"ColProfNom",           u"ColProfTrouGlobal", u"ColProfAbreviation",
                                                 u"ColProfEmail",         u"ColProfDecharge",   u"ColProfAHE",
                                                 u"ColProfDerniereModif", u"ColProfEvaluationTLX"};
        const std::vector<String> classes = {u"ColClasseNom",          u"ColClasseTrouGlobal", u"ColClasseEff",
                                             u"ColClasseEffSaisi",     u"ColClasseEffCalcule", u"ColClasseNiv",
                                             u"ColClasseEtablissement", u"ColClasseDerniereModif",
                                             u"ColClasseEvaluationTLX"};
        FColonnes = {{ListeProfesseurs, professeurs},
                     {ListeProfesseursSecondaire, professeurs},
                     {ListeClasses, classes},
                     {ListeClassesSecondaire, classes},
                     {ListeGroupes, {u"ColGroupeEff", u"ColGroupeEffSaisi", u"ColGroupeEffCalcule"}}};
        for (const auto& [liste, colonnes] : FColonnes)
            for (const String& c : colonnes) Bits[{liste, c}] = c == u"ColProfNom";
    }
    std::vector<String> Colonnes(uint8_t AListe) override { return FColonnes[AListe]; }
    bool LireAutorise(uint8_t AContexte, uint8_t AListe, const String& AColonne, bool& AAutorise) override {
        const auto it = Bits.find({AListe, AColonne});
        if (AContexte != ContexteDroitsColonnes || it == Bits.end()) return false;
        AAutorise = it->second;
        return true;
    }
    void EcrireAutorise(uint8_t, uint8_t AListe, const String& AColonne, bool AAutorise) override {
        Bits[{AListe, AColonne}] = AAutorise;
        ++Ecritures;
    }
    // The list's authorised columns, blank-separated in the table's order.
    std::string Autorisees(uint8_t AListe) {
        std::string texte;
        for (const String& c : FColonnes[AListe])
            if (Bits[{AListe, c}]) texte += (texte.empty() ? "" : " ") + ToUtf8(c.substr(c.find_first_of(u"PCG", 3)));
        return texte;
    }
    std::map<std::pair<uint8_t, String>, bool> Bits;
    int Ecritures = 0;

private:
    std::map<uint8_t, std::vector<String>> FColonnes;
};

struct TSourceEssai : ISourceDroitsColonnes {
    std::set<uint8_t> Droits;
    bool Autorisations = true, Debug = false, Eleves = true, Plusieurs = false, VueProf = false, VueClasse = false;
    uint8_t Courant = GenreRessourceProfesseur;
    String Genre = u"GROUPE", VueAffichee = u"PARTIE";
    int Rechargements = 0;

    bool PossedeDroit(uint8_t ADroit) override { return Droits.count(ADroit) != 0; }
    // Each column's right: 100 for the e-mail, 101 for the last changes.
    bool DroitDeColonne(const String& AColonne, uint8_t& ADroit) override {
        ADroit = AColonne == u"ColProfEmail" ? 100 : 101;
        return AColonne == u"ColProfEmail" || AColonne.ends_with(u"DerniereModif");
    }
    bool AutorisationProfesseur(uint8_t) override { return Autorisations; }
    bool AutorisationColonneClasse(const String&) override { return Autorisations; }
    bool AutorisationEffectifsGroupes() override { return Autorisations; }
    bool OptionDebug() override { return Debug; }
    bool BaseOuverte() override { return true; }
    bool GestionParEleves() override { return Eleves; }
    bool PlusieursEtablissements() override { return Plusieurs; }
    bool Vue(uint8_t AGenre) override { return AGenre == GenreRessourceProfesseur ? VueProf : VueClasse; }
    uint8_t GenreRessourceCourant() override { return Courant; }
    bool AffichageCourant(String& AProduit, String& AGenre, String& AVue) override {
        AProduit = u"TLXANNUEL";
        AGenre = Genre;
        AVue = VueAffichee;
        return true;
    }
    void RechargerAffichage() override { ++Rechargements; }
};

TEST(DroitsColonnes, RightsAndListsGiveTheColumnsShown) {
    struct Cas {
        const char* Utilisateur;
        TSourceEssai Source;
        const char *Profs, *ProfsSecondaire, *Classes, *ClassesSecondaire, *Groupes;
    };
    const auto source = [](std::set<uint8_t> ADroits, bool AAutorisations, bool AVue, bool ADebug, bool AEleves,
                           bool APlusieurs) {
        TSourceEssai s;
        s.Droits = std::move(ADroits);
        s.Autorisations = AAutorisations;
        s.VueProf = s.VueClasse = AVue;
        s.Debug = ADebug;
        s.Eleves = AEleves;
        s.Plusieurs = APlusieurs;
        return s;
    };
    const std::set<uint8_t> tous = {DroitEffectifsEleves, 100, 101};
    const Cas cas[] = {
        {"administrator, data view, pupils managed", source(tous, true, false, false, true, false),
         "ProfNom ProfAbreviation ProfEmail ProfDecharge ProfAHE ProfDerniereModif",
         "ProfNom ProfAbreviation ProfEmail ProfDecharge ProfAHE",
         "ClasseEffSaisi ClasseEffCalcule ClasseNiv ClasseDerniereModif", "ClasseEffSaisi ClasseEffCalcule ClasseNiv",
         "GroupeEffSaisi GroupeEffCalcule"},
        {"administrator, evaluation view, debug", source(tous, true, true, true, true, false),
         "ProfNom ProfTrouGlobal ProfEvaluationTLX", "ProfNom ProfTrouGlobal",
         "ClasseTrouGlobal ClasseEvaluationTLX", "ClasseTrouGlobal", "GroupeEffSaisi GroupeEffCalcule"},
        {"evaluation view without debug", source(tous, true, true, false, true, false), "ProfNom ProfTrouGlobal",
         "ProfNom ProfTrouGlobal", "ClasseTrouGlobal", "ClasseTrouGlobal", "GroupeEffSaisi GroupeEffCalcule"},
        {"head counts entered by hand", source(tous, true, false, false, false, true),
         "ProfNom ProfAbreviation ProfEmail ProfDecharge ProfAHE ProfDerniereModif",
         "ProfNom ProfAbreviation ProfEmail ProfDecharge ProfAHE",
         "ClasseEff ClasseNiv ClasseEtablissement ClasseDerniereModif", "ClasseEff ClasseNiv ClasseEtablissement",
         "GroupeEffSaisi GroupeEffCalcule"},
        {"a user without rights nor authorisations", source({}, false, false, false, true, false),
         "ProfNom ProfAbreviation", "ProfNom ProfAbreviation", "ClasseEff", "ClasseEff", "GroupeEff"},
        {"the pupils' right without the groups' authorisation", source({DroitEffectifsEleves}, false, false, false,
                                                                         true, false),
         "ProfNom ProfAbreviation", "ProfNom ProfAbreviation", "ClasseEffSaisi ClasseEffCalcule",
         "ClasseEffSaisi ClasseEffCalcule", "GroupeEff"},
    };
    for (const Cas& c : cas) {
        TTableInfosColonnesEssai table;
        TSourceEssai s = c.Source;
        TDroitsColonnesRessources droits(table, s);
        droits.AppliquerDroitsColonnes(true);
        droits.AppliquerDroitsColonnesGroupes(true);
        EXPECT_EQ(table.Autorisees(ListeProfesseurs), c.Profs) << c.Utilisateur;
        EXPECT_EQ(table.Autorisees(ListeProfesseursSecondaire), c.ProfsSecondaire) << c.Utilisateur;
        EXPECT_EQ(table.Autorisees(ListeClasses), c.Classes) << c.Utilisateur;
        EXPECT_EQ(table.Autorisees(ListeClassesSecondaire), c.ClassesSecondaire) << c.Utilisateur;
        EXPECT_EQ(table.Autorisees(ListeGroupes), c.Groupes) << c.Utilisateur;
        EXPECT_EQ(s.Rechargements, 0) << c.Utilisateur;
    }
}

TEST(DroitsColonnes, OnlyTheListsShownAreRecomputedAndTheGroupDisplayReloaded) {
    TTableInfosColonnesEssai table;
    TSourceEssai s;
    s.Droits = {DroitEffectifsEleves};
    TDroitsColonnesRessources droits(table, s);
    droits.AppliquerDroitsColonnes(false);
    EXPECT_EQ(table.Autorisees(ListeProfesseurs), "ProfNom ProfAbreviation ProfDecharge ProfAHE");
    EXPECT_EQ(table.Autorisees(ListeClasses), "") << "the class lists are not shown";
    const int ecritures = table.Ecritures;
    droits.AppliquerDroitsColonnes(false);
    EXPECT_EQ(table.Ecritures, ecritures) << "a row whose bit does not change is not written";

    droits.AppliquerDroitsColonnesGroupes(false);
    EXPECT_EQ(s.Rechargements, 1);
    s.Genre = u"CLA";
    s.VueAffichee = u"GROUPE";
    droits.AppliquerDroitsColonnesGroupes(false);
    EXPECT_EQ(s.Rechargements, 2);
    s.Genre = u"ELEVE";
    droits.AppliquerDroitsColonnesGroupes(false);
    EXPECT_EQ(s.Rechargements, 2);
}

} // namespace

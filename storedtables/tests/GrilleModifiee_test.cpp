// A base whose day grid or year changed after its settings were made (the labels then still
// sized for the grid they were made with) is saved, read back without error and holds the same
// settings: the grid, the year, and one label per sequence and per place of the new grid.

#include "storedtables/tests/BaseBrvEssai.h"
#include "storedtables/tests/FichierBrvEssai.h"

#include <gtest/gtest.h>

#include "data/persistence/tests/OctetsEssai.h"
#include "data/valuetypes/Duree.h"
#include "foundation/rtl/DateTime.h"

#include <algorithm>
#include <functional>

namespace {

struct TCasGrille {
    const char* Nom;
    std::function<void(TBaseXiBrvEssai&)> Changer;
};

// What the labels show over the extent of the grid.
std::vector<std::string> LibellesVisibles(const TBaseXiBrvEssai& ABase) {
    const TParametresLibelle& l = *ABase.Libelle;
    std::vector<std::string> r;
    for (uint32_t s = 0; s < ABase.Grille->SequencesParJour(); ++s)
        r.push_back(ToUtf8(l.GetStrSequence(s)) + (l.GetAffichageSequence(s, Ecran) ? " E" : " -") +
                    (l.GetAffichageSequence(s, Imprimante) ? "I" : "-"));
    for (TypePositionPlage position : {H_Debut, H_Fin})
        for (uint32_t p = 0; p <= ABase.Grille->PlacesParJour(); ++p)
            r.push_back(std::to_string(double(l.GetHeureLibelleHoraire(position, p))) +
                        (l.GetAffichageHeureLibelleHoraire(position, p, Ecran) ? " E" : " -") +
                        (l.GetAffichageHeureLibelleHoraire(position, p, Imprimante) ? "I" : "-"));
    return r;
}

// The settings section from the grid's block on (the properties before it name the file).
TBytes ParametresApresProprietes(const TBytes& AFichier) {
    const TBytes parametres = TSqueletteEssai(AFichier).Element(u"PARAMETRES");
    const TBytes grille = net_essai::Octets().Chaine("GRL");
    return TBytes(std::search(parametres.begin(), parametres.end(), grille.begin(), grille.end()), parametres.end());
}

} // namespace

TEST(GrilleModifiee, ABaseIsReadBackAfterEveryChangeOfItsGridOrYear) {
    const TCasGrille cas[] = {
        {"eight sequences of one place", [](TBaseXiBrvEssai& B) { B.Grille->ChargerDecoupage(8, 1); }},
        {"more sequences than the labels hold",
         [](TBaseXiBrvEssai& B) { B.Grille->ChargerDecoupage(B.Grille->SequencesParJour() + 3, 1); }},
        {"no sequence", [](TBaseXiBrvEssai& B) { B.Grille->ChargerDecoupage(0, 1); }},
        {"sequences of two places", [](TBaseXiBrvEssai& B) { B.Grille->ChargerDecoupage(5, 2); }},
        {"sequences of 55 minutes",
         [](TBaseXiBrvEssai& B) { B.Grille->ChargerDureeSequence(DureeDepuisEntierSurEntier(55, 1440)); }},
        {"the week starting on Sunday", [](TBaseXiBrvEssai& B) { B.Grille->ChargerPremierJourSemaine(0); }},
        {"six working days",
         [](TBaseXiBrvEssai& B) { B.Grille->ChargerJoursOuvres({true, true, true, true, true, true, false}); }},
        {"another school year",
         [](TBaseXiBrvEssai& B) {
             B.Annee->SetPremiereEtDerniereDate(true, EncodeDate(2027, 7, 2), EncodeDate(2026, 8, 31));
         }},
    };
    for (const TCasGrille& k : cas) {
        SCOPED_TRACE(k.Nom);
        TDossierBrvEssai dossier;
        const String nom = dossier.Nom("ecole.tlx");
        TCoupleBrvEssai a;
        a.Creer(nom);
        a.BaseXi->Libelle->SetStrSequence(0, u"M1");
        k.Changer(*a.BaseXi);
        a.Enregistrer();
        const TBytes premier = LireFichierCatalogueEssai(nom);
        // The base keeps its file locked: a copy is read.
        const String copie = dossier.Nom("copie.tlx");
        EcrireFichierCatalogueEssai(copie, premier);

        TCoupleBrvEssai b;
        String lecture;
        try {
            lecture = net_essai::Arbre(b.Lire(copie).get());
        } catch (const Exception& e) {
            lecture = e.Message();
        }
        ASSERT_EQ(lecture, u"nil");
        EXPECT_TRUE(a.BaseXi->Grille->MemesValeurs(*b.BaseXi->Grille));
        EXPECT_TRUE(a.BaseXi->Annee->MemesValeurs(*b.BaseXi->Annee));
        EXPECT_EQ(LibellesVisibles(*a.BaseXi), LibellesVisibles(*b.BaseXi));
        if (b.BaseXi->Grille->SequencesParJour() > 0) {
            EXPECT_EQ(b.BaseXi->Libelle->GetStrSequence(0), u"M1");
        }
        // Saved again, the settings are the same bytes.
        b.Enregistrer();
        EXPECT_EQ(ParametresApresProprietes(premier), ParametresApresProprietes(LireFichierCatalogueEssai(copie)));
    }
}

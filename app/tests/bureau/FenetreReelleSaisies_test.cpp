// The administration window of the real executable on a real X server, where values are typed
// into lists in place as a person types them: the keys that end a cell and lead to the next one.
// Controls are found by their names in the window's own tree (ArbreFenetres.h), the input goes
// through the X server.

#include "app/tests/bureau/FenetreReelleEssai.h"

namespace {

class FenetreReelleSaisies : public FenetreReelle {
protected:
    // The texts of a group's list cells, in the order of the tree.
    std::vector<std::string> Cellules(const std::string& AGroupe) {
        std::vector<std::string> textes;
        const TArbreFenetres arbre = Arbre();
        std::vector<const TControleEcran*> trouvees;
        if (const TControleEcran* groupe = arbre.Controle(AGroupe))
            groupe->Tous([](const TControleEcran& c) { return c.Genre == "cellule"; }, trouvees);
        for (const TControleEcran* c : trouvees) textes.push_back(c->Texte);
        return textes;
    }
};

} // namespace

// A privileged range typed in its list's creation line, "De" then Tab then "A" then Tab, as a
// person goes from cell to cell: the range is the list's, both its ends kept (Tab no longer opens
// "De" again, empty, the second address then taken for the first). A first address waiting for
// its "A" shows in its own list alone.
TEST_F(FenetreReelleSaisies, ARangeTypedWithTabFromCellToCellIsKept) {
    ASSERT_TRUE(Activer(false));
    ASSERT_TRUE(Onglet("PARAMSECU"));
    const auto creation = Attendre([](const TArbreFenetres& A) {
        const TControleEcran* groupe = A.Controle("GroupBoxPrivilegiees");
        return groupe ? groupe->Chercher([](const TControleEcran& c) { return c.Texte == "< Nouveau >"; }) : nullptr;
    });
    ASSERT_TRUE(Cliquer(creation));
    Ecran.Taper("10.0.0.1");
    Touches({"Tab"});
    Ecran.Taper("10.0.0.9");
    Touches({"Tab"});
    Garder("1-plage");
    EXPECT_TRUE(AttendreQue([&] {
        const std::vector<std::string> c = Cellules("GroupBoxPrivilegiees");
        const auto de = std::find(c.begin(), c.end(), "10.0.0.1");
        return de != c.end() && de + 1 != c.end() && de[1] == "10.0.0.9";
    })) << "the range 10.0.0.1 - 10.0.0.9 in the list";
    // A first address typed, its "A" cancelled: it shows in its own list's creation line, in no
    // other list's.
    ASSERT_TRUE(Cliquer(creation));
    Ecran.Taper("10.0.0.5");
    Touches({"Tab", "Escape"});
    Garder("2-premiere-adresse");
    EXPECT_TRUE(AttendreQue([&] {
        const std::vector<std::string> c = Cellules("GroupBoxPrivilegiees");
        return std::find(c.begin(), c.end(), "10.0.0.5") != c.end();
    }));
    for (const char* autre : {"GroupBoxAddressesControlees", "GroupBoxFiltrageDesApplications"}) {
        const std::vector<std::string> c = Cellules(autre);
        EXPECT_FALSE(std::find(c.begin(), c.end(), "10.0.0.5") != c.end()) << "shown in " << autre;
    }
    // The server put in service with it still takes a client from this machine.
    ASSERT_TRUE(Activer(true));
    ClientConnecte(u"SPR", cMotDePasseBoutEnBout);
}

// A person's slips in the same lists: Return after "De" leads to "A" and Escape there makes no
// range (the first address waits in its creation line, as after Tab); a double click on a range's line opens its cell, which Escape leaves as it was; and a
// SIGTERM while a cell is being typed in ends the program in order.
TEST_F(FenetreReelleSaisies, SlipsInTheAddressListsLoseNothingAndASignalEndsInOrder) {
    ASSERT_TRUE(Activer(false));
    ASSERT_TRUE(Onglet("PARAMSECU"));
    const auto creation = Attendre([](const TArbreFenetres& A) {
        const TControleEcran* groupe = A.Controle("GroupBoxPrivilegiees");
        return groupe ? groupe->Chercher([](const TControleEcran& c) { return c.Texte == "< Nouveau >"; }) : nullptr;
    });
    ASSERT_TRUE(Cliquer(creation));
    Ecran.Taper("10.0.1.1");
    Touches({"Return"});
    Ecran.Taper("10.0.1.9");
    Touches({"Return"});
    ASSERT_TRUE(AttendreQue([&] {
        const std::vector<std::string> c = Cellules("GroupBoxPrivilegiees");
        const auto de = std::find(c.begin(), c.end(), "10.0.1.1");
        return de != c.end() && de + 1 != c.end() && de[1] == "10.0.1.9";
    })) << "the range typed with Return";
    // Return then Escape in "A": no range made, the one before as it was.
    ASSERT_TRUE(Cliquer(creation));
    Ecran.Taper("10.0.2.1");
    Touches({"Return", "Escape", "Escape"});
    const auto sansPlage = [&] {
        const std::vector<std::string> c = Cellules("GroupBoxPrivilegiees");
        const auto de = std::find(c.begin(), c.end(), "10.0.1.1");
        return std::count(c.begin(), c.end(), "10.0.1.1") == 1 && de + 1 != c.end() && de[1] == "10.0.1.9" &&
               std::count(c.begin(), c.end(), "10.0.2.1") <= 1;
    };
    EXPECT_TRUE(AttendreQue(sansPlage));
    // A double click on the range's line, then Escape: the range is kept as it was.
    const auto ligne = Attendre([](const TArbreFenetres& A) {
        const TControleEcran* groupe = A.Controle("GroupBoxPrivilegiees");
        return groupe ? groupe->Chercher([](const TControleEcran& c) { return c.Texte == "10.0.1.1"; }) : nullptr;
    });
    ASSERT_TRUE(Cliquer(ligne, 1, 2));
    Touches({"Escape"});
    Garder("glissades");
    EXPECT_TRUE(AttendreQue(sansPlage));
    // A cell being typed in when the signal comes.
    ASSERT_TRUE(Cliquer(creation));
    Ecran.Taper("10.0.3");
    const int etat = Serveur->Arreter();
    EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0) << "wait status " << etat;
    Serveur.reset();
}

// The timetable-change order signals to the change tracker the kinds whose flags it carries, in
// the order of its flags, and nothing without a tracker.

#include "server/donnees/OrdreNotificationChangementTlx.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "storage/NotificationChgt.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class TSuiviEssai : public TObjetInterfacable, public virtual INotificationChgt {
    using inherited = TObjetInterfacable;
    TLX_INTERFACES(INotificationChgt)
public:
    TSuiviEssai() : TObjetInterfacable(false) {}
    void SignalerChangement(uint8_t AGenre) override { Genres.push_back(AGenre); }
    bool ChangementEnAttente(uint8_t, uint8_t) override { return false; }
    bool ChangementEnAttenteQuelconque(uint8_t) override { return false; }
    void AcquitterChangements(uint8_t) override {}
    std::vector<uint8_t> Genres;
};

TEST(OrdreNotificationChangementTlx, EachFlagSignalsItsKindInOrder) {
    struct TCas {
        bool Drapeaux[4];
        std::vector<uint8_t> Genres;
    };
    const TCas cas[] = {
        {{false, true, false, true}, {MEAVA_ABS, MEAVA_RESS}},
        {{true, true, true, true}, {MEAVA_TLX, MEAVA_ABS, MEAVA_GAEV, MEAVA_RESS}},
        {{false, false, false, false}, {}},
        {{false, false, true, false}, {MEAVA_GAEV}},
    };
    TSuiviEssai suivi;
    TSingletonDictionnaireExtensions::AjouterExtension(INotificationChgt::IID, &suivi);
    for (const TCas& c : cas) {
        suivi.Genres.clear();
        TOrdreNotificationChangementTlx ordre;
        ordre.SetChangementCours(c.Drapeaux[0]);
        ordre.SetChangementAbsences(c.Drapeaux[1]);
        ordre.SetChangementGaev(c.Drapeaux[2]);
        ordre.SetChangementRessources(c.Drapeaux[3]);
        ComPtr<IResultat> resultat;
        ordre.Traiter(resultat);
        EXPECT_FALSE(resultat);
        EXPECT_EQ(suivi.Genres, c.Genres);
    }
    TSingletonDictionnaireExtensions::SupprimerExtension(INotificationChgt::IID);

    // Without a tracker the order does nothing.
    TOrdreNotificationChangementTlx ordre;
    ordre.SetChangementCours(true);
    ComPtr<IResultat> resultat;
    ordre.Traiter(resultat);
    EXPECT_FALSE(resultat);
}

} // namespace

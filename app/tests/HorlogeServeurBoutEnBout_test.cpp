// The real server and dates its clock has not reached: a last backup dated far ahead (written by
// a clock since set back, or sent by a client) leaves the server answering; the backup task counts
// its slots from now (server/taches/tests: the slot found).

#include "app/tests/ComptesBoutEnBout.h"
#include "server/parametres/ServicesParametresDeclares.h"

using namespace essai_reel;

namespace {

class HorlogeServeurBoutEnBout : public ComptesBoutEnBout {};

} // namespace

TEST_F(HorlogeServeurBoutEnBout, ALastBackupDatedFarAheadLeavesTheServerAnswering) {
    TProcessusServeurBoutEnBout serveur(Dossier);
    ASSERT_EQ(serveur.Ligne(), LigneEnService());
    TClientServeurEssai& spr = Connecte(u"SPR");
    CreerUtilisateur(spr, GA_Admin, u"admin");
    TClientServeurEssai& admin = Connecte(u"admin");
    const TGUID liste = ServiceDistant<IServiceBasePubliee>(admin, TGUID{})->IdentifiantReseauBasePubliee();
    ComPtr<IServiceParametresTachesAuto> taches = ServiceDistant<IServiceParametresTachesAuto>(admin, liste);
    const fs::path dossier = DossierDonnees() / "Sauvegardes";
    const String sDossier = FromUtf8(dossier.string());
    // 2 000 backups a day, the last one dated far beyond any calendar.
    taches->ModifierSauvegardeTlx(true, true, 2000, sDossier, 0, 1e300);
    // The server answers again: the task did not count slots up to that date.
    taches->ModifierSauvegardeTlx(true, true, 2000, sDossier, 0, EncodeDate(9999, 12, 31));
    taches->ModifierSauvegardeTlx(true, false, 24, sDossier, 0, 0);
    Proxies.clear();
    Clients.clear();
    EXPECT_EQ(serveur.Arreter(), 0);
}

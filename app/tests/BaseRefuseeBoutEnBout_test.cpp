// The real server started on a base it must refuse: a link in the base file's place, a journal
// damaged in its middle, a file of zeros. The start ends without a base in service, the file and
// its folder stay as they were, and the event journal says why, not only that the read failed.

#include "app/tests/ServeurReel.h"

#include <fstream>
#include <iterator>
#include <set>

using namespace essai_reel;

namespace {

std::string LireBaseRefusee(const fs::path& AChemin) {
    std::ifstream f(AChemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

void EcrireBaseRefusee(const fs::path& AChemin, const std::string& AOctets) {
    std::ofstream f(AChemin, std::ios::binary | std::ios::trunc);
    f << AOctets;
}

std::set<std::string> ContenuDossier(const fs::path& ADossier) {
    std::set<std::string> noms;
    for (const auto& entree : fs::directory_iterator(ADossier)) noms.insert(entree.path().filename().string());
    return noms;
}

} // namespace

TEST_F(ServeurBoutEnBout, ARefusedBaseStaysAsItWasAndTheJournalSaysWhy) {
    const fs::path base = DossierDonnees() / "BaseServeur.tlx";
    {
        TProcessusServeurBoutEnBout serveur(Dossier);
        ASSERT_EQ(serveur.Ligne(), LigneEnService());
        TClientServeurEssai& auteur = NouveauClient();
        ASSERT_EQ(auteur.SeConnecter(u"SPR", FromUtf8(cMotDePasseBoutEnBout), DemandeModif), AutoriseModif);
        uint32_t cree = 0;
        for (int i = 0; i < 3; ++i) JournalBase(auteur)->Creer(IBO_ImportSCO, cree);
        Proxies.clear();
        Clients.clear();
        serveur.Tuer(); // the rows stay in the journal
    }
    const std::string octets = LireBaseRefusee(base);
    const size_t journal = octets.find(std::string("\3\0\0\0CMD", 7));
    ASSERT_NE(journal, std::string::npos);
    const fs::path ailleurs = Dossier / "clé USB" / "base copiée.tlx";
    fs::create_directories(ailleurs.parent_path());
    EcrireBaseRefusee(ailleurs, octets);

    struct Cas {
        const char* Nom;
        std::function<void()> Preparer;
        std::string Cause; // in the journal, after the heading
        std::string Absent; // what it must not say
    };
    const Cas cas[] = {
        {"a link in the file's place",
         [&] {
             fs::remove(base);
             fs::create_symlink(ailleurs, base);
         },
         "Impossible d\\'ouvrir le fichier \\\"" + base.string() + "\\\". un lien symbolique est à la place du fichier",
         ""},
        {"the first command's size changed, the others whole",
         [&] {
             std::string abime = octets;
             abime[journal + 10] = char(0x40);
             EcrireBaseRefusee(base, abime);
         },
         "Journal de " + base.string() + " abîmé : la commande à l\\'octet " + std::to_string(journal), ""},
        {"zeros", [&] { EcrireBaseRefusee(base, std::string(octets.size(), '\0')); }, "Fichier invalide",
         "convertir"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        fs::remove(base);
        c.Preparer();
        const std::string avant = LireBaseRefusee(base);
        const std::set<std::string> dossier = ContenuDossier(DossierDonnees());
        const size_t debutJournal = Journal().size();
        TProcessusServeurBoutEnBout serveur(Dossier);
        EXPECT_EQ(serveur.Ligne(), "tlxserveur : aucune base en service : la base de démarrage " + base.string() +
                                       " n'a pas pu être lue (voir le journal des évènements), données dans " +
                                       DossierDonnees().string() + "/");
        EXPECT_EQ(serveur.Attendre(), 1);
        EXPECT_EQ(LireBaseRefusee(base), avant);
        EXPECT_EQ(ContenuDossier(DossierDonnees()), dossier);
        const std::string ecrit = Journal().substr(debutJournal);
        const size_t refus = ecrit.find("\"Ouverture de la base impossible\"");
        ASSERT_NE(refus, std::string::npos) << ecrit;
        EXPECT_NE(ecrit.find(c.Cause, refus), std::string::npos) << ecrit;
        if (!c.Absent.empty()) {
            EXPECT_EQ(ecrit.find(c.Absent, refus), std::string::npos) << ecrit;
        }
    }
    EXPECT_EQ(LireBaseRefusee(ailleurs), octets);
}

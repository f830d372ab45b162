#include "storage/tests/BaseEssai.h"

#include <gtest/gtest.h>

#include "data/persistence/ExceptionNet.h"
#include "data/persistence/Rapport.h"
#include "foundation/rtl/Format.h"
#include "data/persistence/FluxEmprunteur.h"
#include "foundation/serialisation/BinaryFormatterWithSize.h"
#include "storage/EspaceJournal.h"
#include "storage/FichierNetBase.h"
#include "storage/tests/TailleJournalEssai.h"

#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>
#include <unistd.h>
#include <utility>

TLX_CLASS_IMPL(TXiArticlesEssai)
TLX_CLASS_IMPL(TNetXiArticlesEssai)
TLX_CLASS_IMPL(TBaseXiEssai)
TLX_CLASS_IMPL(TPersonnalisationEssai)
TLX_CLASS_IMPL(TNetBaseEssai)

namespace {

// The file's bytes as its journal stands.
TBytes LireOctets(const String& ANom) {
    const std::string octets = OctetsJournal(ToUtf8(ANom));
    return TBytes(octets.begin(), octets.end());
}

void EcrireOctets(const String& ANom, const TBytes& AOctets) {
    std::ofstream f(ToUtf8(ANom), std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(AOctets.data()), std::streamsize(AOctets.size()));
}

// Bytes from pieces: text as its bytes, numbers little-endian.
struct Octets {
    TBytes B;
    Octets& Texte(std::string_view ATexte) {
        B.insert(B.end(), ATexte.begin(), ATexte.end());
        return *this;
    }
    Octets& Zeros(size_t N) {
        B.insert(B.end(), N, 0);
        return *this;
    }
    Octets& U8(uint8_t AValeur) {
        B.push_back(AValeur);
        return *this;
    }
    Octets& U16(uint16_t AValeur) { return U8(uint8_t(AValeur)).U8(uint8_t(AValeur >> 8)); }
    Octets& U32(uint32_t AValeur) {
        for (int i = 0; i < 4; ++i) B.push_back(uint8_t(AValeur >> (8 * i)));
        return *this;
    }
    Octets& Chaine(std::string_view ATexte) { return U32(uint32_t(ATexte.size())).Texte(ATexte); }
    // A size, then the bytes.
    Octets& Bloc(const TBytes& AOctets) { return U32(uint32_t(AOctets.size())).Octet(AOctets); }
    Octets& Octet(const TBytes& AOctets) {
        B.insert(B.end(), AOctets.begin(), AOctets.end());
        return *this;
    }
    operator TBytes() const { return B; }
};

TBytes Article(uint32_t AIdent, std::string_view ANom, int32_t AValeur) {
    return Octets().U32(AIdent).Chaine(ANom).U32(uint32_t(AValeur));
}

// One CMD section of an article command.
TBytes SectionArticle(int32_t AGenre, uint32_t AIdent, std::string_view ANom, int32_t AValeur) {
    const TBytes charge = Octets().U32(AIdent).U32(uint32_t(sizeof(TypeArticleEssai))).Octet(Article(AIdent, ANom, AValeur));
    const TBytes contenu = Octets().Chaine("MA").Chaine("ARTICLES").U32(uint32_t(AGenre)).Bloc(charge);
    return Octets().Chaine("CMD").Bloc(contenu);
}

class FichierNetBase : public ::testing::Test {
protected:
    TDossierEssai Dossier;
    TPersonnalisationEssai Perso;
    String Nom = Dossier.Nom("base.tlx");
};

} // namespace

TEST_F(FichierNetBase, UnFichierEcritATousSesOctetsEtSeRelit) {
    static const String identifiant = u"{00000000-0000-0000-0000-0000000000AB}";
    {
        TCoupleEssai couple(&Perso);
        couple.Creer(Nom);
        couple.AjouterValide(u"Alpha", 1);
        couple.AjouterValide(u"Béta", -2);
        couple.Net->SetIdentifiantBase(identifiant);
        ComPtr<IResultat> resultat;
        couple.Net->Ecrire(nullptr, nullptr, resultat);
        couple.AjouterValide(u"Gamma", 3);
    }
    // The ident counter (the highest ident handed out), the count, then each article.
    const TBytes donnees = Octets()
                               .U32(2)
                               .U32(2)
                               .U32(TNetXi::CanariArticle)
                               .Octet(Article(1, "Alpha", 1))
                               .U32(TNetXi::CanariArticle)
                               .Octet(Article(2, "B\xC3\xA9ta", -2));
    const TBytes attendu = Octets()
                               .U16(5715).U8(1).U8(1)
                               .U8(5).Texte("Essai").Zeros(250)
                               .U32(3).U32(1).U32(0).U32(0)
                               .U32(1).U8(38).Texte("{00000000-0000-0000-0000-0000000000AB}").U8(0)
                               .Chaine("PARAM").U32(0)
                               .Chaine("DATA").Chaine("ARTICLES").Chaine("TNetXiArticlesEssai").Bloc(donnees)
                               .Octet(SectionArticle(0, 3, "Gamma", 3));
    EXPECT_EQ(LireOctets(Nom), attendu);

    TCoupleEssai relue(&Perso);
    EXPECT_EQ(relue.Lire(Nom), nullptr);
    EXPECT_EQ(relue.BaseXi->Articles->Noms(), (std::vector<String>{u"Alpha", u"Béta", u"Gamma"}));
    EXPECT_EQ(relue.Net->GetIdentifiantBase(), identifiant);
}

TEST_F(FichierNetBase, LeJournalRejoueCreationsModificationsEtSuppressions) {
    {
        TCoupleEssai couple(&Perso);
        couple.Creer(Nom);
        const uint32_t a = couple.AjouterValide(u"A", 1);
        const uint32_t b = couple.AjouterValide(u"B", 2);
        couple.AjouterValide(u"C", 3);
        ComPtr<ITransactionBase> t;
        couple.BaseXi->DebuterTransaction(false, t);
        TypeArticleEssai modifie = couple.BaseXi->Articles->Lire(a);
        modifie.Valeur = 10;
        couple.BaseXi->Articles->Modifier(a, &modifie);
        couple.BaseXi->Articles->Supprimer(b);
        t->Valider();
    }
    TCoupleEssai relue(&Perso);
    relue.Lire(Nom);
    EXPECT_EQ(relue.BaseXi->Articles->Noms(), (std::vector<String>{u"A", u"C"}));
    EXPECT_EQ(relue.BaseXi->Articles->Lire(relue.BaseXi->Articles->NumeroDeIdent(1)).Valeur, 10);
    // A save empties the journal; new commits follow it.
    ComPtr<IResultat> resultat;
    relue.Net->Ecrire(nullptr, nullptr, resultat);
    const size_t taille = LireOctets(Nom).size();
    relue.AjouterValide(u"D", 4);
    EXPECT_EQ(TailleJournal(ToUtf8(Nom)), taille + SectionArticle(0, 4, "D", 4).size());
}

namespace {

// A base whose journal holds three commands, the last one "Gamma".
struct TBaseTroisCommandes {
    explicit TBaseTroisCommandes(TPersonnalisationEssai* APerso, const String& ANom) {
        {
            TCoupleEssai couple(APerso);
            couple.Creer(ANom);
            couple.AjouterValide(u"Alpha", 1);
            couple.AjouterValide(u"Beta", 2);
            couple.AjouterValide(u"Gamma", 3);
        }
        Octets = LireOctets(ANom);
        DebutDerniere = Octets.size() - SectionArticle(0, 3, "Gamma", 3).size();
    }
    TBytes Octets;
    size_t DebutDerniere = 0;
};

std::vector<String> FichiersTronques(const TDossierEssai& ADossier) {
    std::vector<String> noms;
    for (const auto& entree : std::filesystem::directory_iterator(ADossier.Chemin))
        if (entree.path().extension() == ".tronque") noms.push_back(FromUtf8(entree.path().filename().string()));
    return noms;
}

} // namespace

TEST_F(FichierNetBase, UneFinDeJournalTronqueeEstRetireeEtSignalee) {
    const TBaseTroisCommandes source(&Perso, Nom);
    for (size_t taille = source.DebutDerniere + 1; taille < source.Octets.size(); ++taille) {
        SCOPED_TRACE(taille);
        EcrireOctets(Nom, TBytes(source.Octets.begin(), source.Octets.begin() + std::ptrdiff_t(taille)));
        for (const String& f : FichiersTronques(Dossier)) std::filesystem::remove(Dossier.Chemin + "/" + ToUtf8(f));
        TCoupleEssai couple(&Perso);
        ComPtr<IResultat> resultat = couple.Lire(Nom);
        EXPECT_EQ(couple.BaseXi->Articles->Noms(), (std::vector<String>{u"Alpha", u"Beta"}));
        ASSERT_NE(resultat, nullptr);
        // Cut back to the last complete command; the torn bytes kept beside the base.
        EXPECT_EQ(LireOctets(Nom), TBytes(source.Octets.begin(), source.Octets.begin() + std::ptrdiff_t(source.DebutDerniere)));
        const auto copies = FichiersTronques(Dossier);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(LireOctets(FromUtf8(Dossier.Chemin + "/") + copies[0]),
                  TBytes(source.Octets.begin() + std::ptrdiff_t(source.DebutDerniere),
                         source.Octets.begin() + std::ptrdiff_t(taille)));
        // The journal goes on after the cut.
        couple.AjouterValide(u"Delta", 4);
        couple.Net->Fermer(false);
        TCoupleEssai relue(&Perso);
        relue.Lire(Nom);
        EXPECT_EQ(relue.BaseXi->Articles->Noms(), (std::vector<String>{u"Alpha", u"Beta", u"Delta"}));
    }
}

// A disk too full for the copy of a torn end: the read is refused and the file left as it is,
// with no part of a copy beside it that would pass for the torn bytes; once there is room, the
// next read keeps them whole.
TEST_F(FichierNetBase, UneCopieDeFinTronqueeQueLeDisqueRefuseNeLaisseRienDerriereElle) {
    const TBaseTroisCommandes source(&Perso, Nom);
    const TBytes dechire(source.Octets.begin(), source.Octets.begin() + std::ptrdiff_t(source.DebutDerniere + 9));
    EcrireOctets(Nom, dechire);
    {
        rlimit limite{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limite), 0);
        const auto signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit basse = limite;
        basse.rlim_cur = 4; // the copy may not grow past its first bytes
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &basse), 0);
        bool refusee = false;
        {
            TCoupleEssai couple(&Perso);
            try {
                ComPtr<IResultat> resultat;
                couple.Net->LireBase(Nom, {2}, nullptr, resultat);
            } catch (const Exception&) {
                refusee = true;
            }
        }
        setrlimit(RLIMIT_FSIZE, &limite);
        std::signal(SIGXFSZ, signal);
        EXPECT_TRUE(refusee);
    }
    EXPECT_EQ(LireOctets(Nom), dechire);
    EXPECT_TRUE(FichiersTronques(Dossier).empty());
    TCoupleEssai couple(&Perso);
    EXPECT_NE(couple.Lire(Nom), nullptr);
    EXPECT_EQ(couple.BaseXi->Articles->Noms(), (std::vector<String>{u"Alpha", u"Beta"}));
    const auto copies = FichiersTronques(Dossier);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(LireOctets(FromUtf8(Dossier.Chemin + "/") + copies[0]),
              TBytes(dechire.begin() + std::ptrdiff_t(source.DebutDerniere), dechire.end()));
}

TEST_F(FichierNetBase, UnBitChangeDansLaDerniereCommandeNEmpechePasLOuverture) {
    const TBaseTroisCommandes source(&Perso, Nom);
    for (size_t i = source.DebutDerniere; i < source.Octets.size(); ++i) {
        for (uint8_t bit : {uint8_t(0x01), uint8_t(0x80)}) {
            SCOPED_TRACE(testing::Message() << i << " " << int(bit));
            TBytes octets = source.Octets;
            octets[i] ^= bit;
            EcrireOctets(Nom, octets);
            TCoupleEssai couple(&Perso);
            ComPtr<IResultat> resultat = couple.Lire(Nom);
            const std::vector<String> noms = couple.BaseXi->Articles->Noms();
            // Every complete command before it. A broken frame (marker, size) is cut off and
            // reported; a change the format cannot tell is replayed as it now reads.
            ASSERT_GE(noms.size(), 2u);
            EXPECT_EQ(noms[0], u"Alpha");
            EXPECT_EQ(noms[1], u"Beta");
            EXPECT_LE(noms.size(), 3u);
            if (i < source.DebutDerniere + 11) {
                EXPECT_EQ(noms.size(), 2u);
                EXPECT_NE(resultat, nullptr);
            }
        }
    }
}

TEST_F(FichierNetBase, UneCommandeAbimeeSuivieDUneCommandeCompleteEstRefusee) {
    const TBaseTroisCommandes source(&Perso, Nom);
    TBytes octets = source.Octets;
    // The alias of the second command: "MA" becomes "XA".
    const size_t debutDeuxieme = source.DebutDerniere - SectionArticle(0, 2, "Beta", 2).size();
    octets[debutDeuxieme + 11 + 4] = 'X';
    EcrireOctets(Nom, octets);
    TCoupleEssai couple(&Perso);
    ComPtr<IResultat> resultat;
    EXPECT_THROW(couple.Net->LireBase(Nom, {2}, nullptr, resultat), EExceptionAbandonLecture);
    EXPECT_EQ(LireOctets(Nom), octets);
    EXPECT_TRUE(FichiersTronques(Dossier).empty());
}

TEST_F(FichierNetBase, UnFormatInconnuEstRefuse) {
    EcrireOctets(Nom, Octets().U16(1234).Zeros(400));
    TCoupleEssai couple(&Perso);
    ComPtr<IResultat> resultat;
    EXPECT_THROW(couple.Net->LireBase(Nom, {2}, nullptr, resultat), EExceptionNet);
}

// A block the program no longer knows is skipped with a warning, a command of an unknown block
// with an error; the read goes on and both reach the report with their texts.
TEST_F(FichierNetBase, UnBlocInconnuEstUnAvertissementEtSaCommandeUneErreur) {
    const TBaseTroisCommandes source(&Perso, Nom);
    TBytes octets(source.Octets.begin(), source.Octets.begin() + std::ptrdiff_t(source.DebutDerniere));
    // The block's section renamed (same length), then a command of a block nobody declares.
    const TBytes ancien = Octets().Chaine("ARTICLES"), nouveau = Octets().Chaine("ARTICLEZ");
    const auto ou = std::search(octets.begin(), octets.end(), ancien.begin(), ancien.end());
    ASSERT_NE(ou, octets.end());
    std::copy(nouveau.begin(), nouveau.end(), ou);
    const TBytes charge = Octets().U32(9).U32(uint32_t(sizeof(TypeArticleEssai))).Octet(Article(9, "Zeta", 9));
    const TBytes commande = Octets().Chaine("CMD").Bloc(Octets().Chaine("MA").Chaine("INCONNU").U32(0).Bloc(charge));
    octets.insert(octets.end(), commande.begin(), commande.end());
    EcrireOctets(Nom, octets);

    TCoupleEssai couple(&Perso);
    ComPtr<IResultat> resultat = couple.Lire(Nom);
    std::vector<std::pair<String, bool>> rapports;
    ParcourirRapports(resultat.get(), [&](const String& ATexte, bool AErreur) { rapports.emplace_back(ATexte, AErreur); });
    const std::vector<std::pair<String, bool>> attendus = {
        {u"La netdonnee ARTICLEZ est écrite dans le fichier mais n'est plus connue (peut-être normal)", false},
        {u"Commande de la donnée inconnue INCONNU ignorée", true}};
    EXPECT_EQ(rapports, attendus);
    EXPECT_TRUE(couple.Net->EstChargee());
}

// A table's section cut short, its framing sound (its size is the bytes it holds): the rows
// before the cut are kept, the read goes on with the journal, the cut is reported and the file
// as it was read is kept beside the base, which a save would write over. A section too short for
// the table's header, or a file that ends inside its section, is refused and left as it is.
TEST_F(FichierNetBase, UneSectionDeTableCoupeeGardeSesArticlesEntiersEtUneCopieDuFichier) {
    const TBytes entete = Octets()
                              .U16(5715).U8(1).U8(1)
                              .U8(5).Texte("Essai").Zeros(250)
                              .U32(3).U32(1).U32(0).U32(0)
                              .U32(1).U8(0).Zeros(38).U8(0)
                              .Chaine("PARAM").U32(0);
    // The ident counter 7 (articles up to 7 were handed out), three articles announced; the
    // third, "Gamma", is an entry of 21 bytes: canary, ident, the name's count and bytes, value.
    const TBytes articles = Octets()
                                .U32(7).U32(3)
                                .U32(TNetXi::CanariArticle).Octet(Article(1, "Alpha", 1))
                                .U32(TNetXi::CanariArticle).Octet(Article(2, "Beta", 2))
                                .U32(TNetXi::CanariArticle).Octet(Article(3, "Gamma", 3));
    const size_t debutGamma = articles.size() - 21;
    struct TCas {
        size_t Taille;        // the bytes of the section's content
        const char* Cause;    // the block's failure; null: the read is refused
    };
    const TCas cas[] = {
        {debutGamma, "ARTICLES - Canary article non vérifié (décalage ?)"},
        {debutGamma + 2, "ARTICLES - Canary article non vérifié (décalage ?)"},
        {debutGamma + 14, "Erreur de lecture du flux"},
        {debutGamma + 20, "Erreur de lecture du flux"},
        {5, nullptr},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Taille);
        for (const String& f : FichiersTronques(Dossier)) std::filesystem::remove(Dossier.Chemin + "/" + ToUtf8(f));
        const TBytes contenu(articles.begin(), articles.begin() + std::ptrdiff_t(c.Taille));
        // Then the journal: Beta changed.
        const TBytes octets = Octets()
                                  .Octet(entete)
                                  .Chaine("DATA").Chaine("ARTICLES").Chaine("TNetXiArticlesEssai").Bloc(contenu)
                                  .Octet(SectionArticle(1, 2, "Bêta", 20));
        EcrireOctets(Nom, octets);
        TCoupleEssai couple(&Perso);
        if (!c.Cause) {
            ComPtr<IResultat> resultat;
            EXPECT_THROW(couple.Net->LireBase(Nom, {2}, nullptr, resultat), EExceptionAbandonLecture);
            EXPECT_EQ(LireOctets(Nom), octets);
            EXPECT_TRUE(FichiersTronques(Dossier).empty());
            continue;
        }
        ComPtr<IResultat> resultat = couple.Lire(Nom);
        EXPECT_EQ(couple.BaseXi->Articles->Noms(), (std::vector<String>{u"Alpha", u"Bêta"}));
        EXPECT_EQ(couple.BaseXi->Articles->CompteurIdent(), 7u) << "Gamma's ident is handed out no more";
        EXPECT_EQ(ToUtf8(TexteResultats(resultat.get(), true, u"\n")),
                  "Erreur lecture base\nTNetFichier.Lire : Erreur de lecture " + ToUtf8(Nom) +
                      "\nErreur de lecture donnees\nSection de la netdonnee ARTICLES coupée : 2 articles gardés sur "
                      "les 3 annoncés (" + c.Cause + ")\n" + ToUtf8(Nom) +
                      " lu avec des sections coupées, copié tel quel dans " + ToUtf8(Nom) + ".1.tronque");
        EXPECT_EQ(LireOctets(Nom), octets) << "a read writes nothing";
        EXPECT_EQ(FichiersTronques(Dossier), std::vector<String>{u"base.tlx.1.tronque"});
        EXPECT_EQ(LireOctets(Nom + u".1.tronque"), octets);
        // A save writes the rows kept; the base reads back clean.
        ComPtr<IResultat> sauvegarde;
        couple.Net->Ecrire(nullptr, nullptr, sauvegarde);
        couple.Net->Fermer(false);
        TCoupleEssai relue(&Perso);
        EXPECT_EQ(relue.Lire(Nom), nullptr);
        EXPECT_EQ(relue.BaseXi->Articles->Noms(), (std::vector<String>{u"Alpha", u"Bêta"}));
        EXPECT_EQ(relue.AjouterValide(u"Delta", 4), 3u);
        EXPECT_EQ(relue.BaseXi->Articles->Lire(3).Ident, 8u);
    }
    // A file that ends inside the section.
    const TBytes coupe = Octets()
                             .Octet(entete)
                             .Chaine("DATA").Chaine("ARTICLES").Chaine("TNetXiArticlesEssai")
                             .U32(uint32_t(articles.size())).Octet(TBytes(articles.begin(), articles.end() - 3));
    EcrireOctets(Nom, coupe);
    TCoupleEssai couple(&Perso);
    ComPtr<IResultat> resultat;
    EXPECT_THROW(couple.Net->LireBase(Nom, {2}, nullptr, resultat), EExceptionAbandonLecture);
    EXPECT_EQ(LireOctets(Nom), coupe);
}

namespace {

// The file's bytes as they are on disk, space included: what a crash would leave.
TBytes OctetsBruts(const String& ANom) {
    std::ifstream f(ToUtf8(ANom), std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(f), {});
}

// What a base holds after its journal's end: the complement of the space up to the sector's
// end, then the space's own bytes.
TBytes EspaceApres(int64_t AFin, int64_t ATaille) {
    TBytes octets(size_t(ATaille - AFin));
    const size_t fin = espace_journal::RemplirFinSecteur(octets.data(), AFin);
    espace_journal::RemplirEspace(octets.data() + fin, AFin + int64_t(fin), octets.size() - fin);
    return octets;
}

// A stream that takes a run of a file by reference, reading it at once.
class TFluxEmprunteurEssai : public TMemoryStream, public IFluxEmprunteur {
public:
    bool EmprunterFichier(int AFichier, int64_t APosition, int64_t ATaille) override {
        TBytes run(static_cast<size_t>(ATaille));
        if (::pread(AFichier, run.data(), run.size(), off_t(APosition)) != ssize_t(ATaille)) return false;
        Write(run.data(), int32_t(run.size()));
        ++Emprunts;
        return true;
    }
    int Emprunts = 0;
};

} // namespace

// An open base ends its file with space written ahead of its journal, which a commit fills
// without changing the file's size; every other use of the file, and its close, cut it off: the
// file at rest is the journal alone, as without the space.
TEST_F(FichierNetBase, LeJournalDUneBaseOuverteFinitDansUnEspaceQueLaFermetureRetire) {
    const String sansEspace = Dossier.Nom("sans.tlx");
    {
        const int64_t espace = std::exchange(TFichierNetBase::TailleEspaceJournal, 0);
        TCoupleEssai couple(&Perso);
        couple.Creer(sansEspace);
        couple.AjouterValide(u"Alpha", 1);
        couple.AjouterValide(u"Beta", 2);
        EXPECT_EQ(OctetsBruts(sansEspace), LireOctets(sansEspace));
        TFichierNetBase::TailleEspaceJournal = espace;
    }
    TCoupleEssai couple(&Perso);
    couple.Creer(Nom);
    couple.AjouterValide(u"Alpha", 1);
    const TBytes apresAlpha = OctetsBruts(Nom);
    couple.AjouterValide(u"Beta", 2);
    const TBytes brut = OctetsBruts(Nom);
    const TBytes journal = OctetsBruts(sansEspace);
    // One page-rounded space drawn by the first append, the second written inside it.
    ASSERT_GT(brut.size(), journal.size() + size_t(TFichierNetBase::TailleEspaceJournal) - 4096);
    EXPECT_EQ(brut.size() % 4096, 0u);
    EXPECT_EQ(brut.size(), apresAlpha.size());
    EXPECT_EQ(TBytes(brut.begin(), brut.begin() + std::ptrdiff_t(journal.size())), journal);
    EXPECT_EQ(TBytes(brut.begin() + std::ptrdiff_t(journal.size()), brut.end()),
              EspaceApres(int64_t(journal.size()), int64_t(brut.size())));

    // A base sent from its file lends the journal alone, and keeps its space.
    auto* fichier = dynamic_cast<TFichierNetBase*>(couple.Net->Fichier());
    ASSERT_NE(fichier, nullptr);
    auto* flux = new TFluxEmprunteurEssai;
    {
        TBinaryFormatterWithSize formateur(TEncoding::UTF8(), true, flux, true);
        fichier->EcrireDansFormatter(&formateur);
        EXPECT_EQ(flux->Emprunts, 1);
        const TBytes envoye(static_cast<const uint8_t*>(flux->Memory()) + 4,
                            static_cast<const uint8_t*>(flux->Memory()) + flux->Size());
        EXPECT_EQ(envoye, journal);
    }
    EXPECT_EQ(OctetsBruts(Nom).size(), brut.size());
    // The size the file object tells is the journal's, and whoever takes the file finds it cut.
    EXPECT_EQ(fichier->Taille(), int64_t(journal.size()));
    EXPECT_EQ(OctetsBruts(Nom), journal);
    couple.AjouterValide(u"Gamma", 3);
    EXPECT_GT(OctetsBruts(Nom).size(), journal.size() + 4096);
    couple.Net->Fermer(false);
    EXPECT_EQ(OctetsBruts(Nom), LireOctets(Nom));
}

// Every drawing of the space writes the pattern of its own place, whatever the drawings before
// it wrote and where: a base's after another's, a larger one after a smaller, one whose
// commands outgrow twice the space, the next one after that, and a base's second drawing
// further on in its file between two first ones.
TEST_F(FichierNetBase, ChaqueEspaceTireALeMotifDeSaPlace) {
    struct TEspaceReduit {
        int64_t Avant = std::exchange(TFichierNetBase::TailleEspaceJournal, 16384);
        ~TEspaceReduit() { TFichierNetBase::TailleEspaceJournal = Avant; }
    } reduit;
    struct TEtape {
        const char* Fichier;
        size_t Longueur; // of each name appended
        int32_t Ajouts = 1;
    };
    for (const TEtape& etape : {TEtape{"a.tlx", 3}, TEtape{"b.tlx", 700}, TEtape{"c.tlx", 5000},
                                TEtape{"d.tlx", 30000}, TEtape{"e.tlx", 10}, TEtape{"f.tlx", 3000, 7},
                                TEtape{"g.tlx", 10}}) {
        SCOPED_TRACE(etape.Fichier);
        const String nom = Dossier.Nom(etape.Fichier);
        TCoupleEssai couple(&Perso);
        couple.Creer(nom);
        for (int32_t i = 0; i < etape.Ajouts; ++i)
            couple.AjouterValide(String(etape.Longueur, char16_t(u'A' + i)), i + 1);
        const TBytes journal = LireOctets(nom);
        const TBytes brut = OctetsBruts(nom);
        ASSERT_GE(brut.size(), journal.size() + size_t(TFichierNetBase::TailleEspaceJournal));
        EXPECT_EQ(TBytes(brut.begin(), brut.begin() + std::ptrdiff_t(journal.size())), journal);
        EXPECT_EQ(TBytes(brut.begin() + std::ptrdiff_t(journal.size()), brut.end()),
                  EspaceApres(int64_t(journal.size()), int64_t(brut.size())));
    }
}

// A crash leaves the space in the file: the next opening loads every command and cuts it off
// without a word. An append that did not reach the disk whole (any one of its sectors still the
// space, as the disk may write them in any order) is a torn end: reported, kept beside the base
// without the space, cut off; and the journal goes on after it.
TEST_F(FichierNetBase, LEspaceQuUnArretBrutalLaisseEstRetireEtUnAjoutInacheveEstUneFinTronquee) {
    // The last command spans several sectors.
    const String longNom(1500, u'G');
    TBytes avant, apres, journalAvant;
    {
        TCoupleEssai couple(&Perso);
        couple.Creer(Nom);
        couple.AjouterValide(u"Alpha", 1);
        couple.AjouterValide(u"Beta", 2);
        avant = OctetsBruts(Nom);
        journalAvant = LireOctets(Nom);
        couple.AjouterValide(longNom, 3);
        apres = OctetsBruts(Nom);
    }
    const TBytes journalApres = LireOctets(Nom);
    ASSERT_EQ(avant.size(), apres.size());
    ASSERT_GT(journalApres.size(), journalAvant.size() + 3 * 512);

    EcrireOctets(Nom, apres);
    {
        TCoupleEssai couple(&Perso);
        EXPECT_EQ(couple.Lire(Nom), nullptr);
        EXPECT_EQ(couple.BaseXi->Articles->Noms(), (std::vector<String>{u"Alpha", u"Beta", longNom}));
        EXPECT_EQ(OctetsBruts(Nom), journalApres);
        EXPECT_TRUE(FichiersTronques(Dossier).empty());
    }

    int secteurs = 0;
    for (size_t debut = journalAvant.size() / 512 * 512; debut < journalApres.size(); debut += 512) {
        SCOPED_TRACE(debut);
        ++secteurs;
        TBytes crash = apres;
        std::copy(avant.begin() + std::ptrdiff_t(debut), avant.begin() + std::ptrdiff_t(debut + 512),
                  crash.begin() + std::ptrdiff_t(debut));
        EcrireOctets(Nom, crash);
        for (const String& f : FichiersTronques(Dossier)) std::filesystem::remove(Dossier.Chemin + "/" + ToUtf8(f));
        TCoupleEssai couple(&Perso);
        ComPtr<IResultat> resultat = couple.Lire(Nom);
        EXPECT_EQ(couple.BaseXi->Articles->Noms(), (std::vector<String>{u"Alpha", u"Beta"}));
        EXPECT_NE(resultat, nullptr);
        EXPECT_EQ(OctetsBruts(Nom), journalAvant);
        const auto copies = FichiersTronques(Dossier);
        ASSERT_EQ(copies.size(), 1u);
        const TBytes copie = OctetsBruts(FromUtf8(Dossier.Chemin + "/") + copies[0]);
        ASSERT_FALSE(copie.empty());
        EXPECT_LE(copie.size(), journalApres.size() - journalAvant.size() + 511);
        EXPECT_TRUE(std::equal(copie.begin(), copie.end(), crash.begin() + std::ptrdiff_t(journalAvant.size())));
        couple.AjouterValide(u"Delta", 4);
        couple.Net->Fermer(false);
        TCoupleEssai relue(&Perso);
        EXPECT_EQ(relue.Lire(Nom), nullptr);
        EXPECT_EQ(relue.BaseXi->Articles->Noms(), (std::vector<String>{u"Alpha", u"Beta", u"Delta"}));
    }
    EXPECT_GE(secteurs, 4);
}

// A command that does not read, with complete ones further on, is damage (a bit of its size
// changed, zeros a failed copy left over it), not the torn end of a crash, which only the last
// appends, never synced, can leave: the read is refused, saying where, and the file stays as it
// is, rather than every command after the damage cut off the base.
TEST_F(FichierNetBase, UneCommandeIllisibleSuivieDeCommandesCompletesRefuseLaLecture) {
    const TBaseTroisCommandes source(&Perso, Nom);
    const size_t debutBeta = source.DebutDerniere - SectionArticle(0, 2, "Beta", 2).size();
    const size_t debutAlpha = debutBeta - SectionArticle(0, 1, "Alpha", 1).size();
    const struct {
        const char* Nom;
        size_t Position;
        TBytes Octets; // XORed over the file from Position
    } cas[] = {
        {"its size past the file's end", debutAlpha + 10, {0x40}},
        {"its size one byte off", debutAlpha + 7, {0x01}},
        {"its size negative", debutAlpha + 10, {0x80}},
        {"zeros over its frame", debutAlpha, Octets().U8(3).Texte("CMD").U32(uint32_t(debutBeta - debutAlpha - 11))},
        {"zeros over the last but one", debutBeta, Octets().U8(3).Texte("CMD")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBytes octets = source.Octets;
        for (size_t i = 0; i < c.Octets.size(); ++i) octets[c.Position + i] ^= c.Octets[i];
        EcrireOctets(Nom, octets);
        TCoupleEssai couple(&Perso);
        ComPtr<IResultat> resultat;
        try {
            couple.Net->LireBase(Nom, {2}, nullptr, resultat);
            ADD_FAILURE() << "read as " << ToUtf8(TexteResultats(resultat.get(), true, u" | "));
        } catch (const EExceptionAbandonLecture& e) {
            const std::string texte = ToUtf8(TexteResultats(e.Resultat().get(), true, u" | "));
            EXPECT_NE(texte.find("abîmé : la commande à l'octet " + std::to_string(c.Position < debutBeta ? debutAlpha : debutBeta)),
                      std::string::npos)
                << texte;
        }
        EXPECT_EQ(LireOctets(Nom), octets);
        EXPECT_TRUE(FichiersTronques(Dossier).empty());
    }
}

// Commits written one after the other, waiting for one sync (the orders of one turn of the loop),
// and cut short by a crash: a sector of the first still holds the journal's space, and the last
// reached the disk whole. None was acknowledged; the torn end is cut as ever, the last with it.
TEST_F(FichierNetBase, DesAjoutsEcritsEnsembleEtCoupesParUnArretBrutalSontUneFinTronquee) {
    const String longNom(1500, u'G');
    TBytes avant, apres, journalAvant;
    {
        TCoupleEssai couple(&Perso);
        couple.Creer(Nom);
        couple.AjouterValide(u"Alpha", 1);
        couple.AjouterValide(u"Beta", 2);
        avant = OctetsBruts(Nom);
        journalAvant = LireOctets(Nom);
        couple.AjouterValide(longNom, 3);
        couple.AjouterValide(u"Delta", 4);
        apres = OctetsBruts(Nom);
    }
    ASSERT_EQ(avant.size(), apres.size());
    int secteurs = 0;
    // Each sector of the long command before the last's begins.
    const size_t finLong = journalAvant.size() + SectionArticle(0, 3, std::string(1500, 'G'), 3).size();
    for (size_t debut = journalAvant.size() / 512 * 512; debut + 512 <= finLong; debut += 512) {
        SCOPED_TRACE(debut);
        TBytes crash = apres;
        std::copy(avant.begin() + std::ptrdiff_t(debut), avant.begin() + std::ptrdiff_t(debut + 512),
                  crash.begin() + std::ptrdiff_t(debut));
        EcrireOctets(Nom, crash);
        for (const String& f : FichiersTronques(Dossier)) std::filesystem::remove(Dossier.Chemin + "/" + ToUtf8(f));
        TCoupleEssai couple(&Perso);
        ComPtr<IResultat> resultat = couple.Lire(Nom);
        EXPECT_EQ(couple.BaseXi->Articles->Noms(), (std::vector<String>{u"Alpha", u"Beta"}));
        EXPECT_NE(resultat, nullptr);
        EXPECT_EQ(OctetsBruts(Nom), journalAvant);
        EXPECT_EQ(FichiersTronques(Dossier).size(), 1u);
        ++secteurs;
    }
    EXPECT_GE(secteurs, 3);
}

// Opened for writing, a base removes the temporary files its interrupted full saves left in its
// folder, and nothing else.
TEST_F(FichierNetBase, LesTemporairesAbandonnesDeLaBaseSontSupprimesALOuverture) {
    { TBaseTroisCommandes source(&Perso, Nom); }
    const std::string dossier = Dossier.Chemin + "/";
    const struct {
        std::string Nom;
        bool Supprime;
    } fichiers[] = {{".base.tlx.AbC123", true},  {".base.tlx.xyz789", true}, {".base.tlx.000000", true},
                    {".base.tlx.AbC1234", false}, {".base.tlx.AbC-23", false}, {".autre.tlx.AbC123", false},
                    {"base.tlx.AbC123", false},   {"notes.txt", false}};
    for (const auto& f : fichiers) std::ofstream(dossier + f.Nom) << "x";
    // A link of the pattern is no file of the base: neither it nor its target goes.
    std::filesystem::create_symlink(dossier + "notes.txt", dossier + ".base.tlx.LIEN00");

    TCoupleEssai couple(&Perso);
    couple.Lire(Nom);
    for (const auto& f : fichiers) EXPECT_EQ(std::filesystem::exists(dossier + f.Nom), !f.Supprime) << f.Nom;
    EXPECT_TRUE(std::filesystem::is_symlink(dossier + ".base.tlx.LIEN00"));
    EXPECT_EQ(couple.BaseXi->Articles->Noms(), (std::vector<String>{u"Alpha", u"Beta", u"Gamma"}));
}

namespace {

size_t DescripteursOuverts() {
    return size_t(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

} // namespace

namespace {

// A save whose image goes to the new file piece by piece, a piece after every row.
struct TImageEnMorceauxEssai {
    int64_t Morceau = TFichierNetBase::TailleMorceauImageProgressive;
    int32_t Articles = TNetXi::ArticlesParAvanceeImage;
    TImageEnMorceauxEssai() {
        TFichierNetBase::TailleMorceauImageProgressive = 1;
        TNetXi::ArticlesParAvanceeImage = 1;
    }
    ~TImageEnMorceauxEssai() {
        TFichierNetBase::TailleMorceauImageProgressive = Morceau;
        TNetXi::ArticlesParAvanceeImage = Articles;
    }
};

// Whether a full save reported a failure (raised, or in its result).
bool SauvegardeEchoue(TCoupleEssai& ACouple) {
    try {
        ComPtr<IResultat> resultat;
        ACouple.Net->Ecrire(nullptr, nullptr, resultat);
        return resultat != nullptr;
    } catch (const Exception&) {
        return true;
    }
}

size_t TemporairesDeLaBase(const std::string& ADossier) {
    size_t n = 0;
    for (const auto& f : std::filesystem::directory_iterator(ADossier))
        if (f.path().filename().string().starts_with(".base.tlx.")) ++n;
    return n;
}

// Three full saves, each replacing the file (let go on a thread of its own at every size here):
// no descriptor is lost (a file let go by an earlier test may still be closing when "avant" is
// counted, so fewer is fine; one more is a leak), and what was saved and what the journal took
// after read back.
void TroisRemplacementsSansDescripteurPerdu(TPersonnalisationEssai* APerso, const String& ANom, bool AParMorceaux) {
    const int64_t seuil = TFichierNetBase::TailleFermetureRemplaceDifferee;
    TFichierNetBase::TailleFermetureRemplaceDifferee = 0;
    struct TRetablir {
        int64_t Seuil;
        ~TRetablir() { TFichierNetBase::TailleFermetureRemplaceDifferee = Seuil; }
    } retablir{seuil};
    {
        std::optional<TImageEnMorceauxEssai> morceaux;
        if (AParMorceaux) morceaux.emplace();
        TCoupleEssai couple(APerso);
        couple.Creer(ANom);
        couple.AjouterValide(u"A", 1);
        const size_t avant = DescripteursOuverts();
        // Each save has a change to write: a save of the file's own bytes keeps the file.
        for (int i = 0; i < 3; ++i) {
            couple.AjouterValide(u"A" + IntToStr(i), i);
            EXPECT_FALSE(SauvegardeEchoue(couple));
        }
        size_t apres = DescripteursOuverts();
        for (int i = 0; i < 200 && apres > avant; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            apres = DescripteursOuverts();
        }
        EXPECT_LE(apres, avant);
        couple.AjouterValide(u"B", 2);
    }
    TCoupleEssai relue(APerso);
    EXPECT_EQ(relue.Lire(ANom), nullptr);
    EXPECT_EQ(relue.BaseXi->Articles->Noms(), (std::vector<String>{u"A", u"A0", u"A1", u"A2", u"B"}));
}

ino_t Noeud(const String& ANom) {
    struct stat etat {};
    return ::stat(ToUtf8(ANom).c_str(), &etat) == 0 ? etat.st_ino : 0;
}

} // namespace

// A save that makes the file's own bytes again (a base saved as it was read, as the user base is
// at each start) leaves the file as it stands: the same node and bytes, no new file beside it,
// the journal then goes on in it. A change since the last save makes a new file as before.
TEST_F(FichierNetBase, UneSauvegardeDesOctetsDuFichierLeLaisseEnPlace) {
    ino_t noeud = 0;
    TBytes octets;
    {
        TCoupleEssai couple(&Perso);
        couple.Creer(Nom);
        couple.AjouterValide(u"Alpha", 1);
        EXPECT_FALSE(SauvegardeEchoue(couple));
        octets = LireOctets(Nom);
        noeud = Noeud(Nom);
        EXPECT_FALSE(SauvegardeEchoue(couple));
        EXPECT_EQ(Noeud(Nom), noeud);
        EXPECT_EQ(LireOctets(Nom), octets);
        couple.AjouterValide(u"Béta", 2);
    }
    {
        TCoupleEssai couple(&Perso);
        ASSERT_EQ(couple.Lire(Nom), nullptr);
        EXPECT_FALSE(SauvegardeEchoue(couple)); // the journal's row goes into the image
        EXPECT_NE(Noeud(Nom), noeud);
        noeud = Noeud(Nom);
        octets = LireOctets(Nom);
    }
    {
        TCoupleEssai couple(&Perso);
        ASSERT_EQ(couple.Lire(Nom), nullptr);
        EXPECT_FALSE(SauvegardeEchoue(couple));
        EXPECT_EQ(Noeud(Nom), noeud);
        EXPECT_EQ(LireOctets(Nom), octets);
        EXPECT_EQ(TemporairesDeLaBase(Dossier.Chemin), 0u);
        couple.AjouterValide(u"Gamma", 3);
    }
    TCoupleEssai relue(&Perso);
    EXPECT_EQ(relue.Lire(Nom), nullptr);
    EXPECT_EQ(relue.BaseXi->Articles->Noms(), (std::vector<String>{u"Alpha", u"Béta", u"Gamma"}));
}

// A file replaced by a save is let go on a thread of its own (every size here): each replaced
// file's descriptor is closed, none of the new one's, and the base goes on writing its journal
// to the file in place.
TEST_F(FichierNetBase, UnFichierRemplaceEstLacheAPartEtLaBaseContinue) {
    TroisRemplacementsSansDescripteurPerdu(&Perso, Nom, false);
}

// A save written piece by piece lets the replaced file's cache go beside its sync, on a
// duplicate descriptor of its own: every descriptor comes back, and what was saved and what
// follows in the journal read back.
TEST_F(FichierNetBase, UnFichierRemplaceParMorceauxEstLacheAPartSansDescripteurPerdu) {
    TroisRemplacementsSansDescripteurPerdu(&Perso, Nom, true);
}

// Written piece by piece, each section's size coming after its rows had gone, the file has the
// bytes of the file written whole; a piece the system refuses (a file size limit) fails the
// save and leaves the base file as it was, without a new file beside it, and the base goes on.
TEST_F(FichierNetBase, UneImageEcriteParMorceauxALesOctetsDeLImageEntiereEtUnMorceauRefuseLaisseLaBase) {
    {
        TCoupleEssai couple(&Perso);
        couple.Creer(Nom);
        for (int i = 0; i < 12; ++i) couple.AjouterValide(u"Article " + IntToStr(i), i * 7 - 20);
        ComPtr<IResultat> resultat;
        couple.Net->Ecrire(nullptr, nullptr, resultat);
        ASSERT_EQ(resultat, nullptr);
        const TBytes entiere = LireOctets(Nom);
        {
            TImageEnMorceauxEssai morceaux;
            couple.Net->Ecrire(nullptr, nullptr, resultat);
            EXPECT_EQ(resultat, nullptr);
            EXPECT_EQ(LireOctets(Nom), entiere);

            // The new file may not grow past a third of the image: a piece past it fails.
            rlimit limite{};
            ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limite), 0);
            const auto signal = std::signal(SIGXFSZ, SIG_IGN);
            rlimit basse = limite;
            basse.rlim_cur = rlim_t(entiere.size() / 3);
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &basse), 0);
            const bool echec = SauvegardeEchoue(couple);
            setrlimit(RLIMIT_FSIZE, &limite);
            std::signal(SIGXFSZ, signal);
            EXPECT_TRUE(echec);
        }
        EXPECT_EQ(LireOctets(Nom), entiere);
        EXPECT_EQ(TemporairesDeLaBase(Dossier.Chemin), 0u);
        couple.AjouterValide(u"Zeta", 1);
    }
    TCoupleEssai relue(&Perso);
    EXPECT_EQ(relue.Lire(Nom), nullptr);
    const std::vector<String> noms = relue.BaseXi->Articles->Noms();
    ASSERT_EQ(noms.size(), 13u);
    EXPECT_EQ(noms.back(), u"Zeta");
}

namespace {

// No descriptor left to open until it goes: every free number below a lowered limit is taken.
struct TDescripteursEpuises {
    rlimit Limite{};
    std::vector<int> Pris;
    TDescripteursEpuises() {
        getrlimit(RLIMIT_NOFILE, &Limite);
        int haut = 0;
        for (const auto& f : std::filesystem::directory_iterator("/proc/self/fd"))
            haut = std::max(haut, std::stoi(f.path().filename().string()));
        rlimit basse = Limite;
        basse.rlim_cur = rlim_t(haut + 8);
        setrlimit(RLIMIT_NOFILE, &basse);
        for (int fd; (fd = ::dup(0)) >= 0;) Pris.push_back(fd);
    }
    ~TDescripteursEpuises() {
        for (int fd : Pris) ::close(fd);
        setrlimit(RLIMIT_NOFILE, &Limite);
    }
};

// Whether this process still holds a descriptor on a temporary file of the base.
bool TemporaireOuvert() {
    for (const auto& f : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code e;
        const auto cible = std::filesystem::read_symlink(f.path(), e);
        if (!e && cible.filename().string().starts_with(".base.tlx.")) return true;
    }
    return false;
}

} // namespace

// A save whose new file is renamed into place but whose folder cannot be synced afterwards (no
// descriptor left to open the folder with) is reported, and the commits that follow go to the
// file that now bears the base's name, not to the replaced one nobody will read again.
TEST_F(FichierNetBase, UneSauvegardeRenommeeDontLeDossierNeSeSynchronisePasLaisseLeJournalAuNouveauFichier) {
    {
        TCoupleEssai couple(&Perso);
        couple.Creer(Nom);
        couple.AjouterValide(u"Alpha", 1);
        ASSERT_FALSE(SauvegardeEchoue(couple));
    }
    {
        TCoupleEssai couple(&Perso);
        ASSERT_EQ(couple.Lire(Nom), nullptr);
        const TBytes image = LireOctets(Nom);
        const ino_t ancien = Noeud(Nom);
        TFichierNetBase* fichier = Perso.Fichier;
        ASSERT_TRUE(fichier->ImageLueIntacte());
        fichier->PreparerImage(image.data(), int64_t(image.size()));
        // The image's new file written, synced and closed on its thread.
        for (int i = 0; i < 500 && (TemporairesDeLaBase(Dossier.Chemin) == 0 || TemporaireOuvert()); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_EQ(TemporairesDeLaBase(Dossier.Chemin), 1u);
        ASSERT_FALSE(TemporaireOuvert());
        fichier->ProposerImage(image.data(), int64_t(image.size()));
        bool echec = false;
        {
            const TDescripteursEpuises epuises;
            echec = SauvegardeEchoue(couple);
        }
        EXPECT_TRUE(echec);
        EXPECT_NE(Noeud(Nom), ancien); // renamed into place all the same
        couple.AjouterValide(u"Zeta", 2);
    }
    TCoupleEssai relue(&Perso);
    EXPECT_EQ(relue.Lire(Nom), nullptr);
    EXPECT_EQ(relue.BaseXi->Articles->Noms(), (std::vector<String>{u"Alpha", u"Zeta"}));
}

#pragma once
// What the targets of the net base share: a base of pupils (a table with a unique index on the
// names and a stored form of its own) with a parameters block, read and written by a net
// formatter whose base file stands in for the file layer and lays its bytes out in sections:
//
//   Word 5715 | Byte version | "DON" sections: String block name, Integer S, S bytes of the
//   block | "CMD" sections of the journal (NetFormatter.h), replayed on their blocks
//
// The header defines the classes' descriptors: one target's source includes it.

#include "data/persistence/CommandeModificationArticle.h"
#include "data/persistence/CommandeModificationParametreBase.h"
#include "data/persistence/CommandeNotification.h"
#include "data/persistence/ExceptionNet.h"
#include "data/persistence/FichierNetBase.h"
#include "data/persistence/FichierReseau.h"
#include "data/persistence/LectureEcritureCommandesModifications.h"
#include "data/persistence/NetBase.h"
#include "data/persistence/NetXi.h"
#include "data/persistence/PersonnalisationNetBase.h"
#include "data/persistence/Rapport.h"
#include "data/verification/VerificateurBase.h"
#include "data/xi/XiTypes.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/serialisation/BinaryFormatterWithSize.h"
#include "foundation/serialisation/ContexteSerialisation.h"
#include "foundation/serialisation/Parametres.h"
#include "fuzz/CibleFuzz.h"
#include "host/InvocateurMultiple.h"

#include <memory>
#include <utility>

// The pupils in memory and as stored.
struct TypePupilleFuzz {
    uint32_t Ident;
    String Nom;
    int32_t Age;
    TSet<uint8_t, 1, 52> Semaines;
    bool Actif;
};
TLX_RECORD(TypePupilleFuzz, Ident, Nom, Age, Semaines, Actif)

struct TypePupilleStockeeFuzz {
    uint32_t Ident;
    String Nom;
    int32_t Age;
    TSet<uint8_t, 1, 52> Semaines;
    std::vector<String> Options;
};
TLX_RECORD(TypePupilleStockeeFuzz, Ident, Nom, Age, Semaines, Options)

class TXiPupillesFuzz : public TXiClientServeur<TypePupilleFuzz> {
    TLX_CLASS(TXiPupillesFuzz, TXiClientServeur<TypePupilleFuzz>)
public:
    TXiPupillesFuzz() { DeclarerIndex(true, {u"Nom"}); }
};

class TBasePupillesFuzz : public TBaseXi {
    TLX_CLASS(TBasePupillesFuzz, TBaseXi)
public:
    TBasePupillesFuzz() : TBaseXi(0) {}
    void CreerTables() override { AjouterTable(Pupilles = new TXiPupillesFuzz); }
    TXiPupillesFuzz* Pupilles = nullptr;
};

// The stored form of the pupils; a negative age is refused with an error for that article.
class TNetXiPupillesFuzz : public TNetXi {
    TLX_CLASS(TNetXiPupillesFuzz, TNetXi)
public:
    using TNetXi::TNetXi;

    static void CreerSerialisateurArticle(TClasseNetTable, const TypeOptionsArticles&,
                                          std::unique_ptr<TSerialiseurParametre>& ASerialiseur) {
        ASerialiseur = CreerSerialiseurParametre<TypePupilleStockeeFuzz>();
    }
    void StockeVersMemoire(const void* AStocke, void* AMemoire, ComPtr<IResultat>& AResultat,
                           int32_t) override {
        const auto& s = *static_cast<const TypePupilleStockeeFuzz*>(AStocke);
        auto& m = *static_cast<TypePupilleFuzz*>(AMemoire);
        if (s.Age < 0) {
            AResultat = NouvelleErreur(u"Age négatif");
            return;
        }
        m = {s.Ident, s.Nom, s.Age, s.Semaines, !s.Options.empty()};
    }
    void MemoireVersStocke(const void* AMemoire, void* AStocke, ComPtr<IResultat>&, uint32_t,
                           int32_t) override {
        const auto& m = *static_cast<const TypePupilleFuzz*>(AMemoire);
        *static_cast<TypePupilleStockeeFuzz*>(AStocke) = {m.Ident, m.Nom, m.Age, m.Semaines, {u"option"}};
    }
    void EnregistrerModification(int32_t AGenre, uint32_t ANumero) override {
        if (Commandes) Commandes->emplace_back(new TCommandeModificationArticle(this, ANumero, AGenre));
    }
    void TraiterCommande(TCommandeModification* ACommande, ComPtr<IResultat>& AResultat) override {
        AResultat = nullptr;
        if (auto* article = dynamic_cast<TCommandeModificationArticle*>(ACommande))
            AppliquerCommande(article->GetArticleStocke()->Valeur(), article->GetGenre(), AResultat,
                              article->GetIdent());
    }

    // The seeds' journal.
    std::vector<std::unique_ptr<TCommandeModification>>* Commandes = nullptr;
};

// Takes the parameters of the base-parameter commands as the parameter blocks do.
class TBlocParametresFuzz : public TCustomNetDonnee {
    TLX_CLASS(TBlocParametresFuzz, TCustomNetDonnee)
public:
    using TCustomNetDonnee::TCustomNetDonnee;
    void TraiterCommande(TCommandeModification* ACommande, ComPtr<IResultat>& AResultat) override {
        AResultat = nullptr;
        auto* commande = dynamic_cast<TCommandeModificationParametreBase*>(ACommande);
        if (!commande) return;
        int32_t n;
        String s;
        TypeDomaine d;
        commande->Parametres().TryGetInteger(u"N", n);
        commande->Parametres().TryGetChaine(u"S", s);
        commande->Parametres().TryGetDomaine(u"D", d);
    }
};

// The format: Word 5715, then the version byte.
class TNetFormatterFuzz : public TNetFormatter {
    TLX_CLASS(TNetFormatterFuzz, TNetFormatter)
public:
    using TNetFormatter::TNetFormatter;
    static constexpr uint16_t Signature = 5715;
    static constexpr int64_t TailleEntete = 3;

    static bool Accepte(TClasseNetFormatter, uint16_t ASignature, const String&, IBinaryFormatter*) {
        return ASignature == Signature;
    }
    static TypeProduitVeltrane GetProduitEcriture(TClasseNetFormatter) { return PVQ_BRIVEL; }
    int32_t LireVersion(TypeVersion& AVersion, TypeProduitVeltrane& AProduit) override {
        TStream* flux = GetStream();
        const int64_t position = flux->Position();
        uint8_t entete[TailleEntete] = {};
        flux->SetPosition(0);
        const bool lu = flux->Read(entete, TailleEntete) == TailleEntete;
        flux->SetPosition(position);
        if (!lu) return -1;
        AVersion = TypeVersion{entete[2]};
        AProduit = PVQ_BRIVEL;
        return 1;
    }
    bool DonneeSuivante() override { return EstDebutSection(u"DON"); }
    void LireNetDonnee(TCustomNetDonnee*& ANetDonnee, ComPtr<IResultat>& AResultat) override {
        ANetDonnee = nullptr;
        AResultat = nullptr;
        String nom;
        ReadString(nom);
        int32_t taille = 0;
        ReadInteger(taille);
        TStream* flux = GetStream();
        const int64_t debut = flux->Position();
        auto echec = [&] {
            return EExceptionLectureStream(NouvelleErreur(u"Bloc " + nom + u" illisible").get());
        };
        if (taille < 0 || taille > flux->Size() - debut) throw echec();
        auto blocs = SupportsObjet<INetDonneesParNom>(GetContexte()->GetObjet(TNetBase::SNomContexte));
        ANetDonnee = blocs ? blocs->GetNetDonneeParNom(nom) : nullptr;
        if (!ANetDonnee) throw echec();
        ANetDonnee->Deserialiser(this, &TFSComplet::ClassInfo);
        if (flux->Position() != debut + taille) throw echec();
    }
    void EcrireNetDonnee(TCustomNetDonnee* ANetDonnee, ComPtr<IResultat>& AResultat) override {
        AResultat = nullptr;
        TMemoryStream contenu;
        TBinaryFormatter bloc(GetEncoding(), true, &contenu, false);
        ANetDonnee->Serialiser(&bloc, &TFSComplet::ClassInfo);
        WriteString(u"DON");
        WriteString(ANetDonnee->NomDonnee());
        WriteInteger(int32_t(contenu.Size()));
        WriteBuffer(contenu.Memory(), int32_t(contenu.Size()));
    }
    bool CommandeSuivante() override { return EstDebutSection(u"CMD"); }
    void LireCommande(std::unique_ptr<TCommandeModification>& ACommande,
                      ComPtr<IResultat>& AResultat) override {
        AResultat = nullptr;
        LireSectionCommande(ACommande);
    }
    void EcrireCommande(TCommandeModification* ACommande, ComPtr<IResultat>& AResultat) override {
        AResultat = nullptr;
        EcrireSectionCommande(ACommande);
    }
};

class TListeFormatsFuzz : public TListeNetFormatterClass {
    TLX_CLASS(TListeFormatsFuzz, TListeNetFormatterClass)
public:
    void DeclarerClasses() override {
        FClasseCourante = &TNetFormatterFuzz::ClassInfo;
        FClasses = {&TNetFormatterFuzz::ClassInfo};
    }
};

// The base file: reads the sections of the copy it is lent; nothing of it is ever on disk.
class TFichierNetBaseFuzz : public TObjetInterfacable,
                            public virtual IFichierNetBase,
                            public virtual IFichierNetBaseFormatter {
    TLX_CLASS(TFichierNetBaseFuzz, TObjetInterfacable)
    TLX_INTERFACES(IFichierNetBase, IFichierNetBaseFormatter)
public:
    explicit TFichierNetBaseFuzz(TNetBase* ABase) : TObjetInterfacable(false), FBase(ABase) {}

    void SetNom(const String& ANom) override { FNom = ANom; }
    String GetNom() override { return FNom; }
    String GetNomAffichage() override { return FNom; }
    IBinaryFormatter* GetFormatter() override {
        return FFichierReseau ? FFichierReseau->Formatter() : nullptr;
    }
    void Renommer(const String& ANom, bool, ComPtr<IResultat>& AResultat) override {
        AResultat = nullptr;
        FNom = ANom;
    }
    bool GereFichiersAnnexes() override { return false; }
    int32_t GetGenre() override { return 0; }
    bool PeutSupprimerHomonymes() override { return false; }
    TFichierReseau* GetFichierReseau() override { return FFichierReseau; }
    void SetFichierReseau(TFichierReseau* AFichier) override { FFichierReseau = AFichier; }
    void CopierVers(const String&, ComPtr<IResultat>& AResultat) override { AResultat = nullptr; }
    void CopierJournalVers(const String&, bool, ComPtr<IResultat>& AResultat) override {
        AResultat = nullptr;
    }
    void EcrireDansFormatter(TBinaryFormatterWithSize*) override {}
    bool AjouterAuZip(TCompresseurZip*) override { return false; }
    void Creer(TModeOuvertureFichier, ComPtr<IResultat>& AResultat) override { AResultat = nullptr; }
    void Ouvrir(TModeOuvertureFichier, bool, ComPtr<IResultat>& AResultat) override { AResultat = nullptr; }
    void FermerFichier() override { FFichierReseau = nullptr; }
    void FlushFichier() override {}
    void Reouvrir(bool) override {}
    void EnregistrerNetDonnee(TCustomNetDonnee*) override {}
    bool EcrituresEnAttente() override { return false; }
    void EcrireCommandes(std::span<const TypeCommandeSerialisee>) override {}
    void SetInvocateurs(TGestionnaireInvocateursMultiples*) override {}
    void EcrireTout(TNetBase*, IProgression*, ComPtr<IResultat>& AResultat, bool) override {
        AResultat = nullptr;
    }

    void LireTout(std::vector<String>& ANomsTables, IProgression*, ComPtr<IResultat>& AResultat) override {
        AResultat = nullptr;
        TClasseNetFormatter classe =
            FFichierReseau ? FBase->ListeNetFormatterClass()->ChoisirClassePourFichier(this) : nullptr;
        if (!classe) throw EExceptionFormatFichierInconnu(NouvelleErreur(u"Format inconnu").get());
        std::unique_ptr<TNetFormatter> f = TNetFormatter::CreerSurFichier(classe, this);
        f->SetContexte(FBase->Contexte());
        f->GetStream()->SetPosition(TNetFormatterFuzz::TailleEntete);
        ComPtr<IResultat> resultat;
        f->LireEnteteFichier(resultat);
        AjouterResultatSous(AResultat, resultat.get(), u"Entête");
        while (f->DonneeSuivante()) {
            TCustomNetDonnee* bloc = nullptr;
            f->LireNetDonnee(bloc, resultat);
            AjouterResultatSous(AResultat, resultat.get(), u"Bloc");
            if (bloc) ANomsTables.push_back(bloc->GetNomDeLaClasse());
        }
        while (f->CommandeSuivante()) {
            std::unique_ptr<TCommandeModification> commande;
            f->LireCommande(commande, resultat);
            if (commande && commande->NetDonnee())
                commande->NetDonnee()->TraiterCommande(commande.get(), resultat);
            AjouterResultatSous(AResultat, resultat.get(), u"Journal");
        }
    }

private:
    TNetBase* FBase;
    String FNom;
    TFichierReseau* FFichierReseau = nullptr;
};

class TPersonnalisationFuzz : public TObjetInterfacable,
                              public virtual IPersonnalisationNetBase,
                              public virtual IControleurModifications {
    TLX_CLASS(TPersonnalisationFuzz, TObjetInterfacable)
    TLX_INTERFACES(IPersonnalisationNetBase, IControleurModifications)
public:
    TPersonnalisationFuzz() : TObjetInterfacable(false) {}

    void GetContexteSerialisation(TNetBase* ABase, ComPtr<IContexteSerialisation>& AContexte) override {
        AContexte = ComPtr<IContexteSerialisation>(new TContexteSerialisation);
        AContexte->SetObjet(TNetBase::SNomContexte, ABase);
    }
    void CreerFichier(TNetBase* ABase, ComPtr<IFichierNetBase>& AFichier) override {
        Fichier = std::make_unique<TFichierNetBaseFuzz>(ABase);
        AFichier = Fichier.get();
    }
    void GetModesOuverture(TNetBase*, TModesOuvertureFichier& AModes) override { AModes = {2, 1}; }
    void CreerControleurModifications(TGestionnaireInvocateursMultiples*, TNetBase*, IControleBase*,
                                      ComPtr<IControleurModifications>& AControleur) override {
        AControleur = this;
    }
    void GetPatcheurs(TNetBase*, std::vector<ComPtr<IListePatcheursNetBase>>& APatcheurs) override {
        APatcheurs.clear();
    }
    void GetListeNetFormatterClass(ComPtr<IListeNetFormatterClass>& AListe) override {
        AListe = TListeNetFormatterClass::Creer<TListeFormatsFuzz>();
    }
    TVerificateurBase* CreerVerificateur(TBaseXi* ABaseXi) override {
        return TVerificateurBase::Creer<TVerificateurBase>(ABaseXi, false, TypeOptionsVerification{})
            .release();
    }
    void ApresLecture(TNetBase*) override {}
    void ApresCreation(TNetBase*) override {}
    void ApresVidage(TNetBase*) override {}
    void ApresFermeture(TNetBase*) override {}
    void ApresOuverture(TNetBase*) override {}
    void CompleterBaseXi(TNetBase*, TBaseXi*) override {}
    bool RenouvelerIdentifiantSurEnregistrerSous() override { return false; }
    void ApresCorrections(TNetBase*, ComPtr<IResultat>& AResultat) override { AResultat = nullptr; }
    void NotifierModification() override {}
    void Reinitialiser() override {}
    bool GetModifiee() override { return false; }

    std::unique_ptr<TFichierNetBaseFuzz> Fichier;
};

class TNetBasePupillesFuzz : public TNetBase {
    TLX_CLASS(TNetBasePupillesFuzz, TNetBase)
public:
    using TNetBase::TNetBase;
    void InstancierNetDonnees() override {
        DeclarerNetClasse(&TNetXiPupillesFuzz::ClassInfo, ClassOf<TXiPupillesFuzz>(), {1}, u"ELEVES");
        TNetBase::InstancierNetDonnees();
    }
    void InstancierNetDonneesComplementaires() override {
        AjouterNetDonnee(new TBlocParametresFuzz(this, u"PARAMBASE"));
    }
    void GetVersionProgramme(TypeVersion& AVersion) override { AVersion = {3, 1, 0, 0}; }
};

TLX_CLASS_IMPL(TXiPupillesFuzz)
TLX_CLASS_IMPL(TBasePupillesFuzz)
TLX_CLASS_IMPL(TNetXiPupillesFuzz)
TLX_CLASS_IMPL(TBlocParametresFuzz)
TLX_CLASS_IMPL(TNetFormatterFuzz)
TLX_CLASS_IMPL(TListeFormatsFuzz)
TLX_CLASS_IMPL(TFichierNetBaseFuzz)
TLX_CLASS_IMPL(TPersonnalisationFuzz)
TLX_CLASS_IMPL(TNetBasePupillesFuzz)

// A base of pupils and its net base, as a server holds one.
struct TBaseFuzz {
    // An empty base of the program's version, as a base sent whole is read into.
    TBaseFuzz() {
        BaseXi = TBaseXi::Creer<TBasePupillesFuzz>();
        Net =
            TNetBase::Creer<TNetBasePupillesFuzz>(0, &Invocateurs, &Perso, TypeModesNetBase{}, BaseXi.get());
        Net->InitialiserBaseVide({}, true);
    }
    ~TBaseFuzz() { Net.reset(); }

    // The pupils the journal of EcrireBasePupilles starts from.
    TXiPupillesFuzz& Remplir() {
        TXiPupillesFuzz& pupilles = *BaseXi->Pupilles;
        for (auto [nom, age] : {std::pair{u"Léa", 12}, std::pair{u"Max", 9}}) {
            TypePupilleFuzz p{0, nom, age, {1, 2, 52}, true};
            pupilles.CreerArticle(p);
        }
        return pupilles;
    }

    TGestionnaireInvocateursMultiples Invocateurs;
    TPersonnalisationFuzz Perso;
    std::unique_ptr<TBasePupillesFuzz> BaseXi;
    std::unique_ptr<TNetBasePupillesFuzz> Net;
};

// A base of pupils as the format writes it, and a journal of every kind of command after it.
struct TBasePupillesEcrite {
    TBytes Fichier;                // the header and the pupils' block
    std::vector<TBytes> Commandes; // one CMD section each
};

inline TBasePupillesEcrite EcrireBasePupilles() {
    TBasePupillesEcrite ecrite;
    TBaseFuzz source;
    TXiPupillesFuzz& pupilles = source.Remplir();
    auto* net = dynamic_cast<TNetXiPupillesFuzz*>(source.Net->GetNetTableParNom(u"ELEVES"));

    TMemoryStream fichier;
    const uint8_t entete[] = {uint8_t(TNetFormatterFuzz::Signature),
                              uint8_t(TNetFormatterFuzz::Signature >> 8), 1};
    fichier.Write(entete, sizeof(entete));
    TBinaryFormatter brut(TEncoding::UTF8(), true, &fichier, false);
    auto f = TNetFormatter::CreerSurFormatter(&TNetFormatterFuzz::ClassInfo, &brut);
    ComPtr<IResultat> resultat;
    f->EcrireNetDonnee(net, resultat);
    ecrite.Fichier = Contenu(fichier);

    std::vector<std::unique_ptr<TCommandeModification>> commandes;
    net->Commandes = &commandes;
    TypePupilleFuzz zoe{0, u"Zoé", 11, {3}, true};
    const uint32_t numero = pupilles.CreerArticle(zoe);
    zoe = pupilles.GetArticleExistant(numero)->Contenu();
    zoe.Age = 14;
    pupilles.ModifierArticle(numero, zoe);
    pupilles.Supprimer(pupilles.NumeroDeIdent(1));
    net->Commandes = nullptr;
    TypeDomaine domaine;
    domaine.FromString(u"[1..5]");
    const ComPtr<ICustomParametre> parametres[] = {
        ComPtr<ICustomParametre>(new TParametreInteger(u"N", 3)),
        ComPtr<ICustomParametre>(new TParametreString(u"S", u"é")),
        ComPtr<ICustomParametre>(new TParametreDomaine(u"D", domaine))};
    TCustomNetDonnee* blocParametres = source.Net->GetNetDonneeParNom(u"PARAMBASE");
    commandes.emplace_back(
        new TCommandeModificationParametreBase(blocParametres, parametres, u"Semaines", 2));
    commandes.emplace_back(new TCommandeNotification(net, TBytes{1, 2, 3}, 7, TGUID{}));
    for (auto& commande : commandes)
        ecrite.Commandes.push_back(
            source.Net->LectureEcritureCommandes()->SerialiserCommande(commande.get()).Flux);
    return ecrite;
}

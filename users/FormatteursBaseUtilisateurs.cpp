#include "users/FormatteursBaseUtilisateurs.h"

#include "data/persistence/ExceptionNet.h"
#include "data/persistence/NetXi.h"
#include "data/persistence/Rapport.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/Erreur.h"
#include "foundation/text/ChaineCourte.h"
#include "users/NetBaseUtilisateurs.h"
#include "users/NetTablesUtilisateurs.h"

#include <cstring>

TLX_CLASS_IMPL(TNetFormatterBaseUtilisateurs)
TLX_CLASS_IMPL(TNetFormatterBaseUtilisateursAncienne)
TLX_CLASS_IMPL(TListeNetFormatterClassBaseUtilisateurs)
TLX_CLASS_IMPL(TNetFichierParametresUtilisateurs)

using namespace formatteurs_utilisateurs_messages;

namespace {

[[noreturn]] void EchecLectureUtilisateurs(const char16_t* AMessage) {
    throw EExceptionLectureStream(NouvelleErreur(AMessage).get());
}

TNetBaseUtilisateurs* NetBaseDuFichier(IFichierNetBaseFormatter* AFichier) {
    ComPtr<IFichierNetBaseSections> sections = AFichier ? Supports<IFichierNetBaseSections>(AFichier) : nullptr;
    return sections ? dynamic_cast<TNetBaseUtilisateurs*>(sections->GetNetBase()) : nullptr;
}

// One section of the older layout, read from the stream with every size checked against the
// bytes left; any shortfall fails with the section's message.
class TSectionAncienneUtilisateurs {
public:
    TSectionAncienneUtilisateurs(TStream* AFlux, const char16_t* AMessage) : FFlux(AFlux), FMessage(AMessage) {}

    void Lire(void* ADestination, int32_t ATaille) {
        if (FFlux->Size() - FFlux->Position() < ATaille || FFlux->Read(ADestination, ATaille) != ATaille)
            EchecLectureUtilisateurs(FMessage);
    }
    uint32_t Cardinal() {
        uint32_t v = 0;
        Lire(&v, 4);
        return v;
    }
    // The count of records of ATaille bytes, which must fit before the end mark.
    int32_t Nombre(int32_t ATaille) {
        const int32_t n = int32_t(Cardinal());
        const int64_t reste = FFlux->Size() - FFlux->Position() - 4;
        if (n < 0 || int64_t(n) * ATaille > reste) EchecLectureUtilisateurs(FMessage);
        return n;
    }
    void MarqueFin(uint32_t AAttendue) {
        if (Cardinal() != AAttendue) EchecLectureUtilisateurs(FMessage);
    }

private:
    TStream* FFlux;
    const char16_t* FMessage;
};

template <uint16_t N>
String ChaineCourteBrute(const uint8_t* AOctets) {
    TypeChaineCourte<N> chaine;
    std::memcpy(static_cast<void*>(&chaine), AOctets, sizeof chaine);
    return String(chaine.Vue());
}

uint32_t MotBrut(const uint8_t* AOctets) {
    uint32_t v;
    std::memcpy(&v, AOctets, 4);
    return v;
}

// A row read into its table with its ident; a refusal (a unique key) is reported.
void InsererLigneAncienne(TXiClientServeur_* ATable, void* ARecord, ComPtr<IResultat>& AResultat) {
    const uint32_t ident = ATable->GetIdentArticle(ARecord);
    if (ATable->CompteurIdent() < ident) ATable->SetCompteurIdent(ident);
    if (ATable->Inserer(ARecord) == 0)
        AjouterResultatSous(AResultat,
                            NouvelleErreur(Format(netxi_messages::SErreurCreation, ATable->ClassName(), String())).get(),
                            Format(netxi_messages::SLireDonneeErreurChargement, ATable->ClassName()));
}

} // namespace

// The current layout -------------------------------------------------------------------------------

void TNetFormatterBaseUtilisateurs::LireEnteteFichier(ComPtr<IResultat>& AResultat) {
    TNetBaseUtilisateurs* base = NetBaseDuFichier(Fichier());
    TStream* flux = GetStream();
    TypeEnteteNetFichier entete{};
    const int64_t position = flux->Position();
    const bool lu = flux->Read(&entete, sizeof entete) == int32_t(sizeof entete);
    flux->SetPosition(position);
    if (base && lu && !base->EstNomApplicationAccepte(VersionDeEntete(entete).NomApplication))
        EchecLectureUtilisateurs(SMauvaisNomProduit);
    TNetDatabaseFormatter::LireEnteteFichier(AResultat);
}

// The older layout -----------------------------------------------------------------------------------

TNetBaseUtilisateurs* TNetFormatterBaseUtilisateursAncienne::NetBaseUtilisateurs() {
    return NetBaseDuFichier(Fichier());
}

int32_t TNetFormatterBaseUtilisateursAncienne::LireVersion(TypeVersion& AVersion, TypeProduitVeltrane& AProduit) {
    AVersion = TypeVersion({1, 0, 0, 0});
    AProduit = PVQ_BASEUTILISATEUR;
    return 1;
}

void TNetFormatterBaseUtilisateursAncienne::LireEnteteFichier(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    FSection = 0;
    FVersionProfils = 0;
    TNetBaseUtilisateurs* base = NetBaseUtilisateurs();
    FVersionReference = base ? base->VersionAEcrire() : TypeVersion();
    if (base && base->EtatInclus(etats_netbase::LectureFlux)) base->SetVersion(TypeVersion({1, 0, 0, 0}), true);
}

void TNetFormatterBaseUtilisateursAncienne::LireNetDonnee(TCustomNetDonnee*& ANetDonnee, ComPtr<IResultat>& AResultat) {
    ANetDonnee = nullptr;
    AResultat = nullptr;
    TNetBaseUtilisateurs* base = NetBaseUtilisateurs();
    if (!base || !base->BaseUtilisateurs()) EchecLectureUtilisateurs(SLectureProfils);
    TNetXiBaseUtilisateurs* tables[4] = {base->NetProfils(), base->NetUtilisateurs(), base->NetGroupes(),
                                         base->NetAffectations()};
    TNetXiBaseUtilisateurs* table = tables[FSection];
    ComPtr<IResultat> etape;
    if (table) {
        table->TraitementComplementaire(etape);
        AjouterResultatSous(AResultat, etape.get(), String());
    }
    switch (FSection) {
    case 0: LireProfils(*base, AResultat); break;
    case 1: LireUtilisateurs(*base, AResultat); break;
    case 2: LireGroupes(*base, AResultat); break;
    default: LireAffectations(*base, AResultat); break;
    }
    if (table) {
        table->TraiterPostLecture(etape);
        AjouterResultatSous(AResultat, etape.get(), String());
    }
    ++FSection;
    ANetDonnee = table;
}

void TNetFormatterBaseUtilisateursAncienne::LireProfils(TNetBaseUtilisateurs& ABase, ComPtr<IResultat>& AResultat) {
    constexpr int32_t taille = 808;
    TSectionAncienneUtilisateurs section(GetStream(), SLectureProfils);
    FVersionProfils = section.Cardinal();
    const int32_t nombre = section.Nombre(taille);
    TXiProfilServeur* profils = ABase.BaseUtilisateurs()->Profils();
    profils->SetCompteurIdent(section.Cardinal());
    uint8_t o[taille];
    for (int32_t i = 0; i < nombre; ++i) {
        section.Lire(o, taille);
        if (FVersionProfils != 5) EchecLectureUtilisateurs(SVersionProfils);
        TypeProfilServeur p;
        profils->InitialiserArticle(&p);
        p.Ident = MotBrut(o);
        p.Nom = ChaineCourteBrute<32>(o + 4);
        p.PortTcpEcoute = ChaineCourteBrute<30>(o + 70);
        p.BaseAssociee = ChaineCourteBrute<255>(o + 132);
        p.PosteHote = ChaineCourteBrute<30>(o + 644);
        std::memcpy(static_cast<void*>(&p.AdresseHote), o + 708, sizeof p.AdresseHote);
        p.Iconifier = o[806] != 0;
        p.DemarrerEnService = o[807] != 0;
        if (ABase.Interventions())
            ABase.Interventions()->ConvertirProfilServeur(TypeVersion({1, 0, 0, uint8_t(FVersionProfils)}), p);
        InsererLigneAncienne(profils, &p, AResultat);
    }
    section.MarqueFin(555);
}

void TNetFormatterBaseUtilisateursAncienne::LireUtilisateurs(TNetBaseUtilisateurs& ABase,
                                                             ComPtr<IResultat>& AResultat) {
    constexpr int32_t taille = 168;
    TSectionAncienneUtilisateurs section(GetStream(), SLectureUtilisateurs);
    uint32_t version = section.Cardinal();
    if (version == 9 && FVersionProfils == 5) version = 10;
    const int32_t nombre = section.Nombre(taille);
    TXiUtilisateur* utilisateurs = ABase.BaseUtilisateurs()->Utilisateurs();
    utilisateurs->SetCompteurIdent(section.Cardinal());
    uint8_t o[taille];
    for (int32_t i = 0; i < nombre; ++i) {
        section.Lire(o, taille);
        if (version != 10) EchecLectureUtilisateurs(SVersionUtilisateurs);
        TypeUtilisateur u;
        utilisateurs->InitialiserArticle(&u);
        u.Ident = MotBrut(o);
        TypeLoginChiffreV1 login;
        std::memcpy(login, o + 70, sizeof login);
        u.LoginUtilisateur = TypeLoginChiffre(login);
        TypeMotDePasseChiffreV1 motDePasse;
        std::memcpy(motDePasse, o + 138, sizeof motDePasse);
        u.MotDePasse = TypeMotDePasseChiffre(motDePasse);
        const String clair = u.LoginUtilisateur.EnChaine();
        u.Nom = ChaineCourteBrute<32>(o + 4);
        if (u.Nom.empty()) u.Nom = clair;
        u.MDPModifiable = o[166] != 0;
        u.AdminPotentiel = o[167] != 0;
        u.GenreUtilisateur = clair == u"SPR"   ? GU_SuperUtilisateur
                             : clair == u"INV" ? GU_Invite
                             : clair == u"ENT" ? GU_ENT
                             : clair == u"SSO" ? GU_SSO
                                               : GU_Standard;
        InsererLigneAncienne(utilisateurs, &u, AResultat);
    }
    section.MarqueFin(666);
}

void TNetFormatterBaseUtilisateursAncienne::LireGroupes(TNetBaseUtilisateurs& ABase, ComPtr<IResultat>& AResultat) {
    constexpr int32_t taille = 108;
    TSectionAncienneUtilisateurs section(GetStream(), SLectureGroupes);
    uint32_t version = section.Cardinal();
    if (version == 9 && FVersionProfils == 5) version = 10;
    const TypeVersion ecriture({1, 0, 0, uint8_t(version)}, u"VARENTA");
    ABase.SetVersionEcriture(ecriture);
    const bool conversion = ABase.Interventions() && ecriture < FVersionReference;
    const int32_t nombre = section.Nombre(taille);
    TXiGroupeUtilisateurs* groupes = ABase.BaseUtilisateurs()->Groupes();
    groupes->SetCompteurIdent(section.Cardinal());
    uint8_t o[taille];
    for (int32_t i = 0; i < nombre; ++i) {
        section.Lire(o, taille);
        // Groups of versions before 10 have the same layout; their levels are mended below.
        if (version > 10) EchecLectureUtilisateurs(SVersionGroupes);
        TypeGroupeUtilisateurs g;
        groupes->InitialiserArticle(&g);
        g.Ident = MotBrut(o);
        g.Nom = ChaineCourteBrute<32>(o + 4);
        if (g.Ident == 0 || g.Nom.empty()) continue;
        uint8_t autorisations = o[70];
        if (version <= 8 && autorisations > 1 && autorisations != 3) autorisations = GA_Modif;
        // A level this version does not know gives no more than consultation.
        g.Autorisations = autorisations <= GA_Consult ? TypeGenreAutorisation(autorisations) : GA_Consult;
        g.Droits.assign(o + 71, o + 103);
        g.DeconnexionAuto = o[103] != 0;
        g.DelaiDeconnexion = MotBrut(o + 104);
        g.DroitsTlx.clear();
        if (conversion) ABase.Interventions()->ConvertirDroitsGroupe(&ABase, g);
        InsererLigneAncienne(groupes, &g, AResultat);
    }
    section.MarqueFin(666);
}

void TNetFormatterBaseUtilisateursAncienne::LireAffectations(TNetBaseUtilisateurs& ABase,
                                                             ComPtr<IResultat>& AResultat) {
    constexpr int32_t taille = 16;
    TSectionAncienneUtilisateurs section(GetStream(), SLectureAffectations);
    section.Cardinal(); // version, not checked
    const int32_t nombre = section.Nombre(taille);
    TBaseXiUtilisateurs* base = ABase.BaseUtilisateurs();
    TXiAffectationUtilisateur* affectations = base->Affectations();
    affectations->SetCompteurIdent(section.Cardinal());
    for (int32_t i = 0; i < nombre; ++i) {
        TypeAffectationUtilisateur a;
        affectations->InitialiserArticle(&a);
        a.Ident = section.Cardinal();
        a.NumeroProfilServeur = base->Profils()->NumeroDeIdent(section.Cardinal());
        a.NumeroGroupeUtilisateurs = base->Groupes()->NumeroDeIdent(section.Cardinal());
        a.NumeroUtilisateur = base->Utilisateurs()->NumeroDeIdent(section.Cardinal());
        if (a.NumeroProfilServeur && a.NumeroGroupeUtilisateurs && a.NumeroUtilisateur)
            InsererLigneAncienne(affectations, &a, AResultat);
    }
    section.MarqueFin(555);
}

void TListeNetFormatterClassBaseUtilisateurs::DeclarerClasses() {
    FClasseCourante = &TNetFormatterBaseUtilisateurs::ClassInfo;
    FClasses = {&TNetFormatterBaseUtilisateurs::ClassInfo, &TNetFormatterBaseUtilisateursAncienne::ClassInfo};
}

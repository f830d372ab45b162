#include "server/donnees/OrdresBaseClientTest.h"

#include "data/persistence/ListeNetBases.h"
#include "data/persistence/NetBase.h"
#include "data/verification/OptionsVerification.h"
#include "data/verification/ServiceVerifiables.h"
#include "data/verification/VerificateurBase.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/product/OptionsLibrairies.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatterWithSize.h"
#include "host/Methode.h"
#include "host/ModeCommit.h"
#include "platform/FileSystem.h"
#include "server/donnees/ParametrageCreationBase.h"
#include "storage/FluxNetBase.h"
#include "transport/ClientsIP.h"
#include "transport/Serveur.h"
#include "users/AccesBaseUtilisateurs.h"
#include "users/GestionBaseUtilisateurs.h"

TLX_CLASS_IMPL(TOrdreCreerBaseVide)
TLX_CLASS_IMPL(TOrdreGetStreamBase)
TLX_CLASS_IMPL(TOrdreVerifierBase)

namespace {

struct TDeclarationOrdresBaseClientTest {
    TDeclarationOrdresBaseClientTest() {
        TOrdreCreerBaseVide::ClassInfo.DeclarerMetaInfoClasse();
        TOrdreGetStreamBase::ClassInfo.DeclarerMetaInfoClasse();
        TOrdreVerifierBase::ClassInfo.DeclarerMetaInfoClasse();
    }
} g_declarationOrdresBaseClientTest;

// The full stream of the last empty base made with the cache: its file name, then the file.
struct TCacheBaseVide {
    std::vector<uint8_t> Flux;
    ~TCacheBaseVide() { Flux.clear(); }
} g_cacheBaseVide;

// The refusal that every forbidden use gets.
[[noreturn]] void Refuser() {
    throw Exception(SActionRefusee);
}

ComPtr<IListeNetBases> ListeBases() {
    ComPtr<IListeNetBases> liste = ExtensionDe<IListeNetBases>();
    if (!liste) Refuser();
    return liste;
}

String FichierBaseVide() {
    return IncludeTrailingPathDelimiter(TGestionBaseUtilisateurs::RepertoireParDefaut()) + SNomBaseVideTests;
}

// The base in service holds that file: nothing may write over it. The refusal leaves the base
// in service as it is.
void VerifierFichierHorsService(IListeNetBases* AListe, const String& AFichier) {
    if (TNetBase* enService = AListe->GetNetBase(0); enService && enService->NomFichier() == AFichier)
        throw Exception(SCacheEcraseBaseCourante);
}

void SignalerBaseDemandee(const TOrdreReseau& AOrdre, const String& ANom) {
    if (ComPtr<IServeur> serveur = ExtensionDe<IServeur>())
        serveur->GestionGenreBaseDemandee(int32_t(AOrdre.DonneesConnexion), GBD_BasePubliee, ANom);
}

// The file bytes the cache holds after its file name; false when it holds none.
bool FichierDuCache(std::vector<uint8_t>& AOctets) {
    if (g_cacheBaseVide.Flux.empty()) return false;
    TMemoryStream flux;
    flux.WriteBuffer(g_cacheBaseVide.Flux.data(), int32_t(g_cacheBaseVide.Flux.size()));
    flux.SetPosition(0);
    // The name as a string, then the size and the bytes as they are.
    TBinaryFormatter formateur(TEncoding::UTF8(), true, &flux, false);
    String nom;
    int32_t taille = 0;
    formateur.ReadString(nom);
    formateur.ReadLongInt(taille);
    const int64_t debut = flux.Position();
    if (taille <= 0 || debut + taille > flux.Size()) return false;
    const auto* octets = static_cast<const uint8_t*>(flux.Memory()) + debut;
    AOctets.assign(octets, octets + taille);
    return true;
}

} // namespace

void ViderCacheBaseVide() {
    g_cacheBaseVide.Flux.clear();
}

void VerifierOrdreClientTest(const TOrdreReseau& AOrdre, uint32_t ANumeroBase) {
    if (LireReglageApplicatif(SSectionOrdresClientTest, u"Actif", u"false") != u"true") Refuser();
    if (ANumeroBase == 0) Refuser();
    ComPtr<IServeur> serveur = ExtensionDe<IServeur>();
    TypeClientIP client;
    if (!serveur || AOrdre.DonneesConnexion == 0 || !serveur->GetClientConnecte(int32_t(AOrdre.DonneesConnexion), client) ||
        client.GenreProduit != PVQ_CSTEST)
        Refuser();
    ComPtr<IGestionUtilisateurConnecte> contexte = ExtensionDe<IGestionUtilisateurConnecte>();
    if (!contexte || !contexte->EstSuperUtilisateur()) Refuser();
}

// TOrdreCreerBaseVide -----------------------------------------------------------------------------

TOrdreCreerBaseVide::TOrdreCreerBaseVide(bool AvecComptageReferences) : TRequeteReseau(AvecComptageReferences) {}

TOrdreCreerBaseVide::TOrdreCreerBaseVide(uint32_t ANumeroBase, bool AUtiliserCache,
                                         std::unique_ptr<TParametrageCreationBaseTlx> AParametres)
    : TRequeteReseau(false), NumeroBase(ANumeroBase), UtiliserCache(AUtiliserCache), Parametres(std::move(AParametres)) {}

TOrdreCreerBaseVide::~TOrdreCreerBaseVide() = default;

void TOrdreCreerBaseVide::Traiter(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    VerifierOrdreClientTest(*this, NumeroBase);
    TSingletonVerifiables::SetServiceActif(false);
    ComPtr<IListeNetBases> liste = ListeBases();
    const String fichier = FichierBaseVide();
    VerifierFichierHorsService(liste.get(), fichier);
    const int32_t numero = int32_t(NumeroBase);

    // The base of that number goes, keeping whether it sent its commands.
    bool commandesActives = true;
    if (TNetBase* ancienne = liste->GetNetBase(numero)) {
        commandesActives = ancienne->GetCommandesActives();
        ancienne->Fermer(false);
        liste->SupprimerBase(numero);
    }

    std::vector<uint8_t> octets;
    TNetBase* base = liste->CreerBase(numero, nullptr);
    try {
        if (UtiliserCache && FichierDuCache(octets)) {
            if (!platform::ReplaceFileContent(ToUtf8(fichier), octets.data(), octets.size(), 0600, false))
                throw EFCreateError(Format(u"Impossible de créer le fichier %s", fichier));
            ComPtr<IResultat> resultat;
            base->LireBase(fichier, {2}, nullptr, resultat);
        } else {
            TParametrageCreationBaseTlx defaut(false);
            TParametrageCreationBaseTlx* parametres = Parametres ? Parametres.get() : &defaut;
            base->InitialiserBaseVide(Methode<&TParametrageCreationBaseTlx::AppliquerParametres>(parametres), false);
            base->CreerFichier(fichier, {2}, nullptr);
            if (UtiliserCache) {
                TMemoryStream flux;
                EcrireFluxNetBase(base, {}, &flux);
                const auto* debut = static_cast<const uint8_t*>(flux.Memory());
                g_cacheBaseVide.Flux.assign(debut, debut + flux.Size());
            }
        }
    } catch (...) {
        base->Fermer(false);
        liste->SupprimerBase(numero);
        throw;
    }
    base->SetCommandesActives(commandesActives);
    base->SetJournalActif(true);
    SignalerBaseDemandee(*this, SNomBaseTestsUnitaires);
}

void TOrdreCreerBaseVide::SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TRequeteReseau::SerialiserRequete(AFormateur, AFormat);
    AFormateur->WriteCardinal(NumeroBase);
    AFormateur->WriteBool(UtiliserCache);
    AFormateur->WriteObject(Parametres.get(), &TFSComplet::ClassInfo);
}

void TOrdreCreerBaseVide::DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TRequeteReseau::DeserialiserRequete(AFormateur, AFormat);
    AFormateur->ReadCardinal(NumeroBase);
    AFormateur->ReadBool(UtiliserCache);
    std::unique_ptr<TObject> objet(AFormateur->ReadObject(&TFSComplet::ClassInfo));
    if (objet && !dynamic_cast<TParametrageCreationBaseTlx*>(objet.get())) throw EReadError(rtl_messages::SReadError);
    Parametres.reset(static_cast<TParametrageCreationBaseTlx*>(objet.release()));
}

// TOrdreGetStreamBase -----------------------------------------------------------------------------

TOrdreGetStreamBase::TOrdreGetStreamBase(uint32_t ANumeroBase, int32_t AMode)
    : TRequeteReseau(false), NumeroBase(ANumeroBase), Mode(AMode) {}

void TOrdreGetStreamBase::Traiter(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    VerifierOrdreClientTest(*this, NumeroBase);
    TNetBase* base = ListeBases()->GetNetBase(int32_t(NumeroBase));
    if (!base) return;
    TMemoryStream flux;
    const bool trace = OptionsLibrairies.netbase.affichageTrace;
    OptionsLibrairies.netbase.affichageTrace = false;
    try {
        TBinaryFormatterWithSize formateur(TEncoding::UTF8(), false, &flux, false);
        formateur.WriteString(base->NomFichier());
        if (Mode == 0) {
            base->EcrireDansFormatterTaille(&formateur, false);
        } else if (Mode == 1) {
            const bool inclus = base->EtatInclus(etats_netbase::SansIdentifiant);
            base->InclureEtat(etats_netbase::SansIdentifiant);
            try {
                base->EcrireDansFormatterTaille(&formateur, false);
            } catch (...) {
                if (!inclus) base->ExclureEtat(etats_netbase::SansIdentifiant);
                throw;
            }
            if (!inclus) base->ExclureEtat(etats_netbase::SansIdentifiant);
        }
        SignalerBaseDemandee(*this, base->NomFichier());
    } catch (const std::exception&) {
        // What was written goes back.
    }
    OptionsLibrairies.netbase.affichageTrace = trace;
    const auto* debut = static_cast<const uint8_t*>(flux.Memory());
    Flux.assign(debut, debut + flux.Size());
}

void TOrdreGetStreamBase::SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TRequeteReseau::SerialiserRequete(AFormateur, AFormat);
    AFormateur->WriteCardinal(NumeroBase);
    AFormateur->WriteInteger(Mode);
}

void TOrdreGetStreamBase::DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TRequeteReseau::DeserialiserRequete(AFormateur, AFormat);
    AFormateur->ReadCardinal(NumeroBase);
    AFormateur->ReadInteger(Mode);
}

void TOrdreGetStreamBase::SerialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TRequeteReseau::SerialiserReponse(AFormateur, AFormat);
    EcrireOctetsOrdre(AFormateur, Flux);
}

void TOrdreGetStreamBase::DeserialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TRequeteReseau::DeserialiserReponse(AFormateur, AFormat);
    LireOctetsOrdre(AFormateur, Flux);
}

// TOrdreVerifierBase ------------------------------------------------------------------------------

TOrdreVerifierBase::TOrdreVerifierBase(uint32_t ANumeroBase) : TRequeteReseau(false), NumeroBase(ANumeroBase) {}

void TOrdreVerifierBase::Traiter(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    Rapport.clear();
    VerifierOrdreClientTest(*this, NumeroBase);
    TNetBase* base = ListeBases()->GetNetBase(int32_t(NumeroBase));
    if (!base || !base->EstChargee()) Refuser();
    TVerificateurBase* verificateur = base->Verificateur();
    if (!verificateur) return;
    // Kind 12: with messages, as asked for.
    ComPtr<IOptionsVerification> options = CreerOptionsVerification({OV_AvecMessage, OV_InvocationManuelle});
    ComPtr<IErreur> erreur;
    verificateur->Verifier(options.get(), erreur);
    if (erreur) Rapport = TexteResultats(erreur.get(), true, u"\r\n");
}

void TOrdreVerifierBase::SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TRequeteReseau::SerialiserRequete(AFormateur, AFormat);
    AFormateur->WriteCardinal(NumeroBase);
}

void TOrdreVerifierBase::DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TRequeteReseau::DeserialiserRequete(AFormateur, AFormat);
    AFormateur->ReadCardinal(NumeroBase);
}

void TOrdreVerifierBase::SerialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TRequeteReseau::SerialiserReponse(AFormateur, AFormat);
    AFormateur->WriteString(Rapport);
}

void TOrdreVerifierBase::DeserialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TRequeteReseau::DeserialiserReponse(AFormateur, AFormat);
    AFormateur->ReadString(Rapport);
}

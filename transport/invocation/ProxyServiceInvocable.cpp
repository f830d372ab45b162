#include "transport/invocation/ProxyServiceInvocable.h"

#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/TexteTropLong.h"
#include "transport/TextesRecus.h"
#include "transport/invocation/MessagesInvocation.h"
#include "transport/invocation/SerialisateursParametres.h"

TLX_CLASS_IMPL(TConcentrateurDInterface)
TLX_CLASS_IMPL(TConcentrateurServiceInvocable)
TLX_CLASS_IMPL(TProxyServiceInvocable)
TLX_CLASS_IMPL(TProxyGeneriqueServiceInvocable)

TLX_RESOURCESTRING(ProxyServiceInvocable, RS_SansTransport, u"Le service %s n'a pas de transport")
TLX_RESOURCESTRING(ProxyServiceInvocable, RS_SansImplementation, u"Le service %s n'a pas d'implémentation")
TLX_RESOURCESTRING(ProxyServiceInvocable, RS_MethodeRefusee, u"La méthode %d du service %s ne s'invoque pas à distance")
TLX_RESOURCESTRING(ProxyServiceInvocable, RS_SansAppel, u"La méthode %s du service %s ne peut pas être appelée ici")

namespace {

struct TDeclarationProxies {
    TDeclarationProxies() { TProxyGeneriqueServiceInvocable::ClassInfo.DeclarerMetaInfoClasse(); }
} g_declarationProxies;

// The containers of one executed call, destroyed in reverse order, freeing their values.
class TConteneursAppel {
public:
    explicit TConteneursAppel(const TInfoMethodeServiceInvocable* AMethode) : FMethode(AMethode) {
        const int32_t n = AMethode->GetNombreParametres();
        FConteneurs.reserve(size_t(n));
        for (int32_t k = 0; k < n; ++k) FConteneurs.push_back(AMethode->GetIEmeInfoParametre(k)->CreerConteneurEx());
        FCadre.assign(size_t(n + AMethode->FDecalageCadre), nullptr);
        for (int32_t k = 0; k < n; ++k) FCadre[size_t(k + AMethode->FDecalageCadre)] = FConteneurs[size_t(k)]->Valeur();
    }
    ~TConteneursAppel() {
        for (size_t k = FConteneurs.size(); k-- > 0;) {
            try {
                FMethode->GetIEmeInfoParametre(int32_t(k))->DetruireConteneurEx(FConteneurs[k], true);
            } catch (...) {
            }
        }
    }
    TConteneursAppel(const TConteneursAppel&) = delete;
    TConteneursAppel& operator=(const TConteneursAppel&) = delete;

    TConteneurParametre* operator[](int32_t AIndice) const { return FConteneurs[size_t(AIndice)]; }
    TCadreAppel Cadre() const { return FCadre.data(); }

private:
    const TInfoMethodeServiceInvocable* FMethode;
    std::vector<TConteneurParametre*> FConteneurs;
    std::vector<void*> FCadre;
};

// Whether the declared stub fits the descriptor: same operations with as many values (a
// descriptor read from a peer may describe another version of the service).
bool StubCompatible(const TDeclarationService& ADeclaration, IInfoServiceInvocable* AInfo) {
    if (AInfo->NombreMethodes() != int32_t(ADeclaration.Methodes.size()) + 3) return false;
    for (size_t i = 0; i < ADeclaration.Methodes.size(); ++i) {
        const TDeclarationMethode& declaree = ADeclaration.Methodes[i];
        const TInfoMethodeServiceInvocable* methode = AInfo->GetInfoMethodeLue(int32_t(i) + 3);
        const int32_t valeurs = declaree.NombreParametres + (declaree.Resultat ? 1 : 0);
        if (methode->GetNombreParametres() != valeurs || methode->FDecalageCadre != (declaree.Resultat ? 0 : 1))
            return false;
    }
    return true;
}

} // namespace

// TConcentrateurDInterface ------------------------------------------------------------------------

TConcentrateurDInterface::TConcentrateurDInterface() : TObjetInterfacable(false) {}

TConcentrateurDInterface::~TConcentrateurDInterface() {
    delete FSouche.load(std::memory_order_acquire);
}

void TConcentrateurDInterface::Lier(IInfoServiceInvocable* AInfo) {
    FInfo = AInfo;
    delete FSouche.exchange(nullptr, std::memory_order_acq_rel);
    FDeclarationSouche = nullptr;
    if (!AInfo) return;
    AInfo->GetGuidService(FGuidService);
    // A descriptor built from the declaration of its service fits that declaration's stub (the
    // declaration of that GUID, which need not be looked up); any other must match it.
    const auto* construit = ObjetDe<TInfoServiceInvocable>(AInfo);
    const TDeclarationService* propre = construit ? construit->Declaration() : nullptr;
    if (propre && propre->Guid == FGuidService) {
        FDeclarationSouche = propre;
        return;
    }
    const TDeclarationService* declaration = DeclarationServiceDe(FGuidService);
    if (declaration && StubCompatible(*declaration, AInfo)) FDeclarationSouche = declaration;
}

TSoucheService* TConcentrateurDInterface::Souche() {
    TSoucheService* souche = FSouche.load(std::memory_order_acquire);
    if (souche || !FDeclarationSouche) return souche;
    // Two threads asking at once make one each; the first one stored stays.
    TSoucheService* nouvelle = FDeclarationSouche->CreerSouche(this);
    if (FSouche.compare_exchange_strong(souche, nouvelle, std::memory_order_acq_rel)) return nouvelle;
    delete nouvelle;
    return souche;
}

void TConcentrateurDInterface::GetInterface(ComPtr<IInterface>& AInterface) {
    // The stub's IInterface: asked for the service GUID, it gives the service interface.
    TSoucheService* souche = Souche();
    AInterface = souche ? static_cast<IInterface*>(souche) : nullptr;
}

bool TConcentrateurDInterface::ChercherInterface(const TGUID& IID, void** Obj) {
    if (IID == FGuidService)
        if (TSoucheService* souche = Souche()) {
            *Obj = souche->Interface();
            _AddRef();
            return true;
        }
    return TObjetInterfacable::ChercherInterface(IID, Obj);
}

void TConcentrateurDInterface::AppelerCible(IInterface* ACible, int32_t ANumero, TCadreAppel ACadre) {
    const TInfoMethodeServiceInvocable* methode = FInfo->GetInfoMethodeLue(ANumero);
    if (!methode->FAppeler) {
        String service;
        FInfo->GetNomService(service);
        throw EInvalidOperation(Format(LoadResString(RS_SansAppel), methode->FNom, service));
    }
    void* cible = nullptr;
    if (!ACible || ACible->QueryInterface(FGuidService, &cible) != S_OK || !cible)
        throw EInvalidCast(rtl_messages::SInvalidCast);
    // The reference QueryInterface added is given back through the same object.
    struct TLiberation {
        IInterface* Objet;
        ~TLiberation() { Objet->_Release(); }
    } liberation{ACible};
    methode->FAppeler(cible, ACadre);
}

// TConcentrateurServiceInvocable ---------------------------------------------------------------

void TConcentrateurServiceInvocable::Invoquer(int32_t ANumero, TCadreAppel ACadre) {
    const TInfoMethodeServiceInvocable* methode = Info()->GetInfoMethodeLue(ANumero);
    ComPtr<IInvocateurService> transport = FProxy->Invocateur();
    if (!transport) throw EInvalidOperation(Format(LoadResString(RS_SansTransport), GUIDToString(GuidService())));
    ComPtr<IContexteSerialisation> contexte;
    transport->GetContexteSerialisation(contexte);

    TMemoryStream requete;
    {
        TPorteeCadreAppel portee(methode, ACadre);
        TBinaryFormatter formateur(nullptr, true, &requete, false);
        formateur.SetContexte(contexte.get());
        for (int32_t k = 0; k < methode->GetNombreParametres(); ++k) {
            const TInfoParametreServiceInvocable* parametre = methode->GetIEmeInfoParametre(k);
            if (parametre->FModes.Contains(mpEntrant)) parametre->EcrireValeurEx(methode->Adresse(ACadre, k), &formateur, false);
        }
    }
    TBytes octets(static_cast<const uint8_t*>(requete.Memory()),
                  static_cast<const uint8_t*>(requete.Memory()) + requete.Size());
    TBytes reponse;
    transport->Invoquer(GuidService(), ANumero, octets, methode->FAutorisationsSpeciales, FProxy->GetAsynchronePossible(),
                        reponse);
    // A transport that never answers (notifications) leaves the out-parameters as they are.
    if (!transport->AttendReponse()) return;

    TPointerStream flux(reponse.data(), int64_t(reponse.size()));
    TBinaryFormatter formateur(nullptr, true, &flux, false);
    formateur.SetContexte(contexte.get());
    for (int32_t k = methode->GetNombreParametres(); k-- > 0;) {
        const TInfoParametreServiceInvocable* parametre = methode->GetIEmeInfoParametre(k);
        if (parametre->FModes.Contains(mpSortant))
            parametre->LireValeurEx(methode->Adresse(ACadre, k), &formateur, parametre->RetourSurPlace());
    }
}

// TProxyServiceInvocable ----------------------------------------------------------------------------

TProxyServiceInvocable::TProxyServiceInvocable(const TGUID& AGuid, bool AAsynchronePossible, int32_t ATypesDeClient)
    : TObjetSerialisable(true), FGuidService(AGuid), FTypesDeClient(ATypesDeClient),
      FAsynchronePossible(AAsynchronePossible) {}

void TProxyServiceInvocable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->WriteGUID(FGuidService);
    AFormateur->WriteBool(FAsynchronePossible);
}

void TProxyServiceInvocable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->ReadGUID(FGuidService);
    AFormateur->ReadBool(FAsynchronePossible);
}

void TProxyServiceInvocable::TracerInfoInvocation(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->BeginWriteSection(u"Classe");
    AFormateur->WriteString(ClassName());
    AFormateur->EndWriteSection();
    AFormateur->BeginWriteSection(u"Service");
    AFormateur->WriteGUID(FGuidService);
    AFormateur->EndWriteSection();
    AFormateur->BeginWriteSection(u"AsynchronePossible");
    AFormateur->WriteBool(FAsynchronePossible);
    AFormateur->EndWriteSection();
}

// TProxyGeneriqueServiceInvocable ------------------------------------------------------------------

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable(bool) : TProxyServiceInvocable(true) {
    FConcentrateur.SetConteneur(static_cast<IProxyServiceInvocable*>(this), true);
}

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable(IInfoServiceInvocable* AInfo, bool AAsynchronePossible,
                                                                 int32_t ATypesDeClient)
    : TProxyGeneriqueServiceInvocable(true) {
    AInfo->GetGuidService(FGuidService);
    FAsynchronePossible = AAsynchronePossible;
    FTypesDeClient = ATypesDeClient;
    Lier(AInfo);
}

// The concentrator goes with the proxy's members, its counting already off.
TProxyGeneriqueServiceInvocable::~TProxyGeneriqueServiceInvocable() {
    DebutDestruction();
}

void TProxyGeneriqueServiceInvocable::Lier(IInfoServiceInvocable* AInfo) {
    FInfo = AInfo;
    FConcentrateur.Lier(AInfo);
}

bool TProxyGeneriqueServiceInvocable::ChercherInterface(const TGUID& IID, void** Obj) {
    if (TProxyServiceInvocable::ChercherInterface(IID, Obj) ||
        InterfacesDe<IAvecInfoServiceInvocable>(this, IID, Obj))
        return true;
    return IID == FGuidService && FConcentrateur.ChercherInterface(IID, Obj);
}

bool TProxyGeneriqueServiceInvocable::AsynchronePossible() {
    return FInfo && FInfo->AsynchronePossible(true);
}

void TProxyGeneriqueServiceInvocable::Invoquer(int32_t ANumeroMethode, IContexteSerialisation* AContexte,
                                               const TBytes& ARequete, TBytes& AReponse) {
    AReponse.clear();
    // IInterface's own operations would let a peer change the implementation's counts.
    if (!FInfo || ANumeroMethode < 3 || ANumeroMethode >= FInfo->NombreMethodes())
        throw EExceptionSerialisable(Format(LoadResString(RS_MethodeRefusee), ANumeroMethode, GUIDToString(FGuidService)));
    const TInfoMethodeServiceInvocable* methode = FInfo->GetInfoMethodeLue(ANumeroMethode);
    if (!FService) throw EExceptionSerialisable(Format(LoadResString(RS_SansImplementation), GUIDToString(FGuidService)));

    TConteneursAppel conteneurs(methode);
    TPointerStream flux(ARequete.data(), int64_t(ARequete.size()));
    // A call that may change something brings its texts into the base: they count against its
    // user's budget (TextesRecus.h).
    const bool modifiant = methode->FNiveauAcces != NAC_Consultation;
    uint64_t textes = 0;
    {
        // What the peer sent is read whole before the call: a text past the bound refuses the
        // call, named by its parameter, and texts past the call's or the user's bound refuse it,
        // named by the bound, before the service sees any of it.
        TBinaryFormatter formateur(nullptr, true, &flux, false);
        formateur.SetContexte(AContexte);
        BornerTextesRecus(formateur);
        for (int32_t k = 0; k < methode->GetNombreParametres(); ++k) {
            const TInfoParametreServiceInvocable* parametre = methode->GetIEmeInfoParametre(k);
            if (!parametre->FModes.Contains(mpEntrant)) continue;
            try {
                parametre->LireValeurEx(conteneurs[k]->Valeur(), &formateur, false);
            } catch (const ETexteTropLong& e) {
                throw e.Dans(parametre->FNom);
            }
        }
        textes = formateur.OctetsTextesLus();
        VerifierTextesAppel(textes, modifiant);
    }
    FConcentrateur.AppelerCible(FService.get(), ANumeroMethode, conteneurs.Cadre());
    if (modifiant) CompterTextesAppel(textes);

    TMemoryStream reponse;
    TPorteeCadreAppel portee(methode, conteneurs.Cadre());
    TBinaryFormatter formateur(nullptr, true, &reponse, false);
    formateur.SetContexte(AContexte);
    for (int32_t k = methode->GetNombreParametres(); k-- > 0;) {
        const TInfoParametreServiceInvocable* parametre = methode->GetIEmeInfoParametre(k);
        if (parametre->FModes.Contains(mpSortant))
            parametre->EcrireValeurEx(conteneurs[k]->Valeur(), &formateur, parametre->RetourSurPlace());
    }
    AReponse.assign(static_cast<const uint8_t*>(reponse.Memory()),
                    static_cast<const uint8_t*>(reponse.Memory()) + reponse.Size());
}

void TProxyGeneriqueServiceInvocable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TProxyServiceInvocable::Serialiser(AFormateur, AFormat);
    FInfo->Serialiser(AFormateur, AFormat);
}

void TProxyGeneriqueServiceInvocable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TProxyServiceInvocable::Deserialiser(AFormateur, AFormat);
    ComPtr<IInfoServiceInvocable> info(new TInfoServiceInvocable());
    info->Deserialiser(AFormateur, AFormat);
    Lier(info.get());
}

void TProxyGeneriqueServiceInvocable::TracerInfoInvocation(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TProxyServiceInvocable::TracerInfoInvocation(AFormateur, AFormat);
    if (FInfo) FInfo->TracerInfoInvocation(AFormateur, AFormat);
}

#include "transport/invocation/InfoServiceInvocable.h"

#include "foundation/objects/ConversionObjet.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"
#include "foundation/rtl/TexteCompact.h"
#include "foundation/text/ChainesRessources.h"
#include "foundation/text/Comparaisons.h"
#include "foundation/objects/DeclarationService.h"
#include "transport/invocation/MessagesInvocation.h"
#include "transport/invocation/SerialisateursParametres.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <mutex>
#include <string_view>
#include <unordered_map>

TLX_CLASS_IMPL(TInfoParametreServiceInvocable)
TLX_CLASS_IMPL(TInfoMethodeServiceInvocable)
TLX_CLASS_IMPL(TInfoServiceInvocable)
TLX_CLASS_IMPL(TInfoServiceInvocableAuto)

TLX_RESOURCESTRING(InfoServiceInvocable, RS_MethodeInconnue, u"Méthode %d inconnue du service %s")
TLX_RESOURCESTRING(InfoServiceInvocable, RS_ParametreInconnu, u"Paramètre \"%s\" inconnu de la méthode %s")

namespace {

constexpr int32_t kNombreMethodesIInterface = 3;

// The count of a list read from a stream: not negative, and no more than the bytes left.
int32_t LireNombreInfoService(IFormatter* AFormateur) {
    int32_t nombre = 0;
    AFormateur->ReadInteger(nombre);
    TStream* flux = AFormateur->GetStream();
    if (nombre < 0 || nombre > flux->Size() - flux->Position()) throw EReadError(rtl_messages::SReadError);
    return nombre;
}

void TracerValeurInfoService(IFormatter* AFormateur, const char16_t* ANom, int32_t AValeur) {
    AFormateur->BeginWriteSection(ANom);
    AFormateur->WriteInteger(AValeur);
    AFormateur->EndWriteSection();
}

void TracerChaineInfoService(IFormatter* AFormateur, const char16_t* ANom, const String& AValeur) {
    AFormateur->BeginWriteSection(ANom);
    AFormateur->WriteString(AValeur);
    AFormateur->EndWriteSection();
}

// The path's first name, and what follows the first ".".
void CouperChemin(const String& AChemin, String& ATete, String& AReste) {
    const size_t point = AChemin.find(u'.');
    ATete = AChemin.substr(0, point);
    AReste = point == String::npos ? String() : AChemin.substr(point + 1);
}

// A character of plain identifiers (letters, digits, underscore), whose comparison ignoring case
// is that of ASCII.
bool CaractereSimpleInfoService(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}

char16_t MinusculeInfoService(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

bool SimpleInfoService(std::u16string_view ANom) {
    for (char16_t c : ANom)
        if (!CaractereSimpleInfoService(c)) return false;
    return true;
}

} // namespace

bool MemesNomsInfoService(const String& A, const String& B) {
    // Plain characters that differ, after a common plain start, differ for the locale too; the
    // first other character hands the whole comparison to the locale.
    const size_t n = std::min(A.size(), B.size());
    for (size_t i = 0; i < n; ++i) {
        if (!CaractereSimpleInfoService(A[i]) || !CaractereSimpleInfoService(B[i])) return ComparerChainesLocales(A, B, 1) == 0;
        if (MinusculeInfoService(A[i]) != MinusculeInfoService(B[i])) return false;
    }
    if (A.size() == B.size()) return true;
    const std::u16string_view reste = A.size() > n ? std::u16string_view(A).substr(n) : std::u16string_view(B).substr(n);
    return SimpleInfoService(reste) ? false : ComparerChainesLocales(A, B, 1) == 0;
}

// TInfoParametreServiceInvocable ------------------------------------------------------------------

TInfoParametreServiceInvocable::TInfoParametreServiceInvocable(String ANom, TypeModesParametre AModes,
                                                               ISerialisateurParametre* ASerialisateur)
    : FNom(std::move(ANom)), FModes(AModes), FSerialisateur(ASerialisateur) {}

void TInfoParametreServiceInvocable::CopierDe(const TInfoParametreServiceInvocable& AAutre) {
    FNom = AAutre.FNom;
    FOffset = AAutre.FOffset;
    FOffsetMemoire = AAutre.FOffsetMemoire;
    FModes = AAutre.FModes;
    FSerialisateur = AAutre.FSerialisateur;
    FNePasLibererLaValeur = AAutre.FNePasLibererLaValeur;
    FPlusieursParametres = AAutre.FPlusieursParametres;
}

bool TInfoParametreServiceInvocable::RetourSurPlace() const {
    return FModes == TypeModesParametre{mpEntrant, mpSortant};
}

int32_t TInfoParametreServiceInvocable::TailleMemoireEx() const {
    return FSerialisateur ? FSerialisateur->TailleMemoire() : 0;
}

int32_t TInfoParametreServiceInvocable::TailleSurPile() const {
    return (TailleMemoireEx() + 3) / 4 * 4;
}

TConteneurParametre* TInfoParametreServiceInvocable::CreerConteneurEx() const {
    return FSerialisateur->CreerConteneur(FNom);
}

void TInfoParametreServiceInvocable::DetruireConteneurEx(TConteneurParametre* AConteneur, bool ALibererValeur) const {
    FSerialisateur->DetruireConteneur(AConteneur, ALibererValeur && !FNePasLibererLaValeur);
}

void TInfoParametreServiceInvocable::CopierMemoireEx(const void* ASource, void* ADestination,
                                                     bool ALibererDestination) const {
    FSerialisateur->CopierMemoire(ASource, ADestination, ALibererDestination && !FNePasLibererLaValeur);
}

void TInfoParametreServiceInvocable::ReinitialiserMemoireEx(void* AValeur, bool ALiberer) const {
    FSerialisateur->ReinitialiserMemoire(AValeur, ALiberer && !FNePasLibererLaValeur);
}

void TInfoParametreServiceInvocable::EcrireValeurEx(const void* AValeur, IFormatter* AFormateur,
                                                    bool ASurPlace) const {
    ConversionObjet<TSerialisateurParametre>(ObjetDe(FSerialisateur.get()))->EcrireValeur(AValeur, AFormateur, ASurPlace);
}

void TInfoParametreServiceInvocable::LireValeurEx(void* AValeur, IFormatter* AFormateur, bool ASurPlace) const {
    ConversionObjet<TSerialisateurParametre>(ObjetDe(FSerialisateur.get()))->LireValeur(AValeur, AFormateur, ASurPlace);
}

void TInfoParametreServiceInvocable::Serialiser(IFormatter* AFormateur) const {
    AFormateur->WriteString(FNom);
    AFormateur->WriteInteger(FOffset);
    AFormateur->WriteByte(FModes.Data()[0]);
    AFormateur->WriteInterface(FSerialisateur.get(), &TFSComplet::ClassInfo);
    AFormateur->WriteBool(FNePasLibererLaValeur);
    AFormateur->WriteBool(FPlusieursParametres);
}

void TInfoParametreServiceInvocable::Deserialiser(IFormatter* AFormateur) {
    AFormateur->ReadString(FNom);
    AFormateur->ReadInteger(FOffset);
    uint8_t modes = 0;
    AFormateur->ReadByte(modes);
    FModes.Data()[0] = modes & 0x07;
    FSerialisateur = Supports<ISerialisateurParametre>(AFormateur->ReadInterface(&TFSComplet::ClassInfo));
    if (!FSerialisateur || !ObjetDe<TSerialisateurParametre>(FSerialisateur.get()))
        throw EReadError(rtl_messages::SReadError);
    AFormateur->ReadBool(FNePasLibererLaValeur);
    AFormateur->ReadBool(FPlusieursParametres);
}

void TInfoParametreServiceInvocable::TracerInfoInvocation(IFormatter* AFormateur) const {
    AFormateur->BeginWriteSection(u"Parametre");
    TracerChaineInfoService(AFormateur, u"Classe", ClassName());
    TracerChaineInfoService(AFormateur, u"Nom", FNom);
    TracerValeurInfoService(AFormateur, u"Offset", FOffset);
    TracerValeurInfoService(AFormateur, u"Modes", FModes.Data()[0]);
    AFormateur->BeginWriteSection(u"Serialisateur");
    if (FSerialisateur) TFSTraceInfoInvocation::ClassInfo.Serialiser(FSerialisateur.get(), AFormateur);
    AFormateur->EndWriteSection();
    TracerValeurInfoService(AFormateur, u"NePasLibererLaValeur", FNePasLibererLaValeur);
    TracerValeurInfoService(AFormateur, u"PlusieursParametres", FPlusieursParametres);
    AFormateur->EndWriteSection();
}

// TPorteeCadreAppel ----------------------------------------------------------------------------------

namespace {
thread_local const TPorteeCadreAppel* g_porteeCadreAppel = nullptr;
} // namespace

TPorteeCadreAppel::TPorteeCadreAppel(const TInfoMethodeServiceInvocable* AMethode, TCadreAppel ACadre)
    : FMethode(AMethode), FCadre(ACadre), FPrecedente(g_porteeCadreAppel) {
    g_porteeCadreAppel = this;
}

TPorteeCadreAppel::~TPorteeCadreAppel() {
    g_porteeCadreAppel = FPrecedente;
}

const TPorteeCadreAppel* TPorteeCadreAppel::Courante() {
    return g_porteeCadreAppel;
}

void* TPorteeCadreAppel::AdresseParametre(const String& ANom) const {
    for (int32_t k = 0; k < FMethode->GetNombreParametres(); ++k)
        if (MemesNomsInfoService(FMethode->GetIEmeInfoParametre(k)->FNom, ANom))
            return FMethode->Adresse(FCadre, k);
    return nullptr;
}

// TypeListeInfoParametresServiceInvocable -------------------------------------------------------------

void TypeListeInfoParametresServiceInvocable::Serialiser(IFormatter* AFormateur) const {
    AFormateur->WriteInteger(Nombre());
    for (const auto& parametre : FInfoParametres) parametre->Serialiser(AFormateur);
}

void TypeListeInfoParametresServiceInvocable::Deserialiser(IFormatter* AFormateur) {
    FInfoParametres.clear();
    const int32_t nombre = LireNombreInfoService(AFormateur);
    for (int32_t i = 0; i < nombre; ++i) {
        FInfoParametres.push_back(std::make_shared<TInfoParametreServiceInvocable>());
        FInfoParametres.back()->Deserialiser(AFormateur);
    }
}

void TypeListeInfoParametresServiceInvocable::TracerInfoInvocation(IFormatter* AFormateur) const {
    AFormateur->BeginWriteSection(u"Parametres");
    for (const auto& parametre : FInfoParametres) parametre->TracerInfoInvocation(AFormateur);
    AFormateur->EndWriteSection();
}

TInfoParametreServiceInvocable* TypeListeInfoParametresServiceInvocable::Propre(size_t AIndice) {
    std::shared_ptr<TInfoParametreServiceInvocable>& parametre = FInfoParametres[AIndice];
    if (parametre.use_count() > 1) {
        auto copie = std::make_shared<TInfoParametreServiceInvocable>();
        copie->CopierDe(*parametre);
        parametre = std::move(copie);
    }
    return parametre.get();
}

bool TypeListeInfoParametresServiceInvocable::GetListeInfoParametreDeNom(
    const String& AChemin, std::vector<TInfoParametreServiceInvocable*>& AListe) const {
    String tete, reste;
    CouperChemin(AChemin, tete, reste);
    for (const auto& parametre : FInfoParametres) {
        if (!MemesNomsInfoService(parametre->FNom, tete)) continue;
        if (!reste.empty()) {
            ComPtr<ISerialisateurAvecSousParametres> sous =
                Supports<ISerialisateurAvecSousParametres>(parametre->FSerialisateur);
            if (!sous || !sous->GetListeInfoParametreDeNom(reste, AListe)) return false;
        }
        AListe.push_back(parametre.get());
        return true;
    }
    return false;
}

// TInfoMethodeServiceInvocable ------------------------------------------------------------------

std::shared_ptr<TInfoMethodeServiceInvocable> TInfoMethodeServiceInvocable::Copie() const {
    auto copie = std::make_shared<TInfoMethodeServiceInvocable>();
    copie->FNom = FNom;
    copie->FTaillePile = FTaillePile;
    copie->FResultatDansEax = FResultatDansEax;
    copie->FAutorisationsSpeciales = FAutorisationsSpeciales;
    copie->FOffsetInterface = FOffsetInterface;
    copie->FNiveauAcces = FNiveauAcces;
    copie->FDecalageCadre = FDecalageCadre;
    copie->FAppeler = FAppeler;
    copie->FInfoParametres = FInfoParametres;
    return copie;
}

int32_t TInfoMethodeServiceInvocable::CreerInfoParametres(int32_t ANombre) {
    const int32_t premier = GetNombreParametres();
    for (int32_t i = 0; i < ANombre; ++i)
        FInfoParametres.FInfoParametres.push_back(std::make_shared<TInfoParametreServiceInvocable>());
    return premier;
}

bool TInfoMethodeServiceInvocable::GetListeInfoParametreDeNom(
    const String& AChemin, std::vector<TInfoParametreServiceInvocable*>& AListe) const {
    return FInfoParametres.GetListeInfoParametreDeNom(AChemin, AListe);
}

const TInfoParametreServiceInvocable* TInfoMethodeServiceInvocable::GetInfoParametre(const String& AChemin) const {
    std::vector<TInfoParametreServiceInvocable*> liste;
    if (!GetListeInfoParametreDeNom(AChemin, liste)) throw Exception(Format(LoadResString(RS_ParametreInconnu), AChemin, FNom));
    return liste.front();
}

TInfoParametreServiceInvocable* TInfoMethodeServiceInvocable::GetInfoParametre(const String& AChemin) {
    String tete, reste;
    CouperChemin(AChemin, tete, reste);
    TInfoParametreServiceInvocable* parametre = nullptr;
    for (size_t i = 0; i < FInfoParametres.FInfoParametres.size(); ++i)
        if (MemesNomsInfoService(FInfoParametres.FInfoParametres[i]->FNom, tete)) {
            parametre = FInfoParametres.Propre(i);
            break;
        }
    while (parametre && !reste.empty()) {
        parametre->FSerialisateur = DupliquerSerialisateur(parametre->FSerialisateur.get());
        ComPtr<ISerialisateurAvecSousParametres> sous = Supports<ISerialisateurAvecSousParametres>(parametre->FSerialisateur);
        String suite;
        CouperChemin(reste, tete, suite);
        std::vector<TInfoParametreServiceInvocable*> liste;
        parametre = sous && sous->GetListeInfoParametreDeNom(tete, liste) ? liste.back() : nullptr;
        reste = std::move(suite);
    }
    if (!parametre) throw Exception(Format(LoadResString(RS_ParametreInconnu), AChemin, FNom));
    return parametre;
}

ComPtr<ISerialisateurParametre> TInfoMethodeServiceInvocable::GetSerialisateurParametre(const String& AChemin) const {
    return GetInfoParametre(AChemin)->FSerialisateur;
}

void TInfoMethodeServiceInvocable::SetSerialisateurParametre(const String& AChemin,
                                                             ISerialisateurParametre* ASerialisateur) {
    GetInfoParametre(AChemin)->FSerialisateur = ASerialisateur;
}

void TInfoMethodeServiceInvocable::NoterParametreInterface() {
    FOffsetInterface = FTaillePile + 8;
    FTaillePile += 4;
}

void TInfoMethodeServiceInvocable::Serialiser(IFormatter* AFormateur) const {
    AFormateur->WriteString(FNom);
    AFormateur->WriteInteger(FTaillePile);
    AFormateur->WriteBool(FResultatDansEax);
    AFormateur->WriteInteger(FAutorisationsSpeciales);
    AFormateur->WriteInteger(FOffsetInterface);
    FInfoParametres.Serialiser(AFormateur);
}

void TInfoMethodeServiceInvocable::Deserialiser(IFormatter* AFormateur) {
    AFormateur->ReadString(FNom);
    AFormateur->ReadInteger(FTaillePile);
    AFormateur->ReadBool(FResultatDansEax);
    AFormateur->ReadInteger(FAutorisationsSpeciales);
    AFormateur->ReadInteger(FOffsetInterface);
    FInfoParametres.Deserialiser(AFormateur);
    FDecalageCadre = GetNombreParametres() > 0 && FInfoParametres[0]->FNom == u"Result" ? 0 : 1;
    FAppeler = nullptr;
}

void TInfoMethodeServiceInvocable::TracerInfoInvocation(IFormatter* AFormateur) const {
    AFormateur->BeginWriteSection(u"Methode");
    TracerChaineInfoService(AFormateur, u"Classe", ClassName());
    TracerChaineInfoService(AFormateur, u"Nom", FNom);
    TracerValeurInfoService(AFormateur, u"TaillePile", FTaillePile);
    TracerValeurInfoService(AFormateur, u"ResultatDansEax", FResultatDansEax);
    TracerValeurInfoService(AFormateur, u"AutorisationsSpeciales", FAutorisationsSpeciales);
    TracerValeurInfoService(AFormateur, u"OffsetInterface", FOffsetInterface);
    FInfoParametres.TracerInfoInvocation(AFormateur);
    AFormateur->EndWriteSection();
}

// TInfoServiceInvocable ---------------------------------------------------------------------------

TInfoServiceInvocable::TInfoServiceInvocable() : TObjetInterfacable(true) {}

void TInfoServiceInvocable::ChangerAuPremierUsage(std::function<void(IInfoServiceInvocable*)> AChangements) {
    std::lock_guard<std::recursive_mutex> garde(FVerrouChangements);
    FChangements = std::move(AChangements);
    FEchecChangements = nullptr;
    FChangementsEnAttente.store(bool(FChangements) || FMethodesEnAttente, std::memory_order_release);
}

void TInfoServiceInvocable::AttendreMethodes() {
    std::lock_guard<std::recursive_mutex> garde(FVerrouChangements);
    FMethodesEnAttente = true;
    FChangementsEnAttente.store(true, std::memory_order_release);
}

void TInfoServiceInvocable::FaireChangements() {
    std::lock_guard<std::recursive_mutex> garde(FVerrouChangements);
    if (FEchecChangements) std::rethrow_exception(FEchecChangements);
    // The operations first, before any change made to them.
    const bool methodes = std::exchange(FMethodesEnAttente, false);
    if (methodes) try {
            FaireMethodes();
        } catch (...) {
            FEchecChangements = std::current_exception();
            throw;
        }
    // Null once made, and while this thread makes them.
    if (!FChangements) {
        // Not within the changes of this thread: the operations were all that waited.
        if (methodes) FChangementsEnAttente.store(false, std::memory_order_release);
        return;
    }
    const auto changements = std::move(FChangements);
    FChangements = nullptr;
    try {
        changements(this);
    } catch (...) {
        FEchecChangements = std::current_exception();
        throw;
    }
    FChangementsEnAttente.store(false, std::memory_order_release);
}

const TInfoMethodeServiceInvocable* TInfoServiceInvocable::GetInfoMethodeLue(int32_t ANumero) {
    FaireChangementsEnAttente();
    if (ANumero < 0 || ANumero >= NombreMethodes())
        throw Exception(Format(LoadResString(RS_MethodeInconnue), ANumero, GUIDToString(FGuidService)));
    return (*FMethodes)[size_t(ANumero)].get();
}

TInfoMethodeServiceInvocable* TInfoServiceInvocable::GetInfoMethodeDIndice(int32_t ANumero) {
    GetInfoMethodeLue(ANumero);
    return MethodePropre(size_t(ANumero));
}

TInfoMethodeServiceInvocable* TInfoServiceInvocable::GetInfoMethodeDeNom(const String& ANom) {
    FaireChangementsEnAttente();
    char16_t cle[64];
    if (FIndexNoms && ANom.size() <= std::size(cle) && SimpleInfoService(ANom)) {
        std::transform(ANom.begin(), ANom.end(), cle, MinusculeInfoService);
        const auto trouve = FIndexNoms->find(std::u16string_view(cle, ANom.size()));
        // The index holds every name, which nothing changes once built from the declaration.
        if (trouve == FIndexNoms->end()) return nullptr;
        if (trouve->second < FMethodes->size() && MemesNomsInfoService((*FMethodes)[trouve->second]->FNom, ANom))
            return MethodePropre(trouve->second);
    }
    for (size_t i = 0; i < FMethodes->size(); ++i)
        if (MemesNomsInfoService((*FMethodes)[i]->FNom, ANom)) return MethodePropre(i);
    return nullptr;
}

std::shared_ptr<TInfoServiceInvocable::TMethodes> TInfoServiceInvocable::AucuneMethode() {
    static const auto aucune = std::make_shared<TMethodes>();
    return aucune;
}

TInfoServiceInvocable::TMethodes& TInfoServiceInvocable::MethodesPropres() {
    if (FMethodes.use_count() > 1) FMethodes = std::make_shared<TMethodes>(*FMethodes);
    return *FMethodes;
}

TInfoMethodeServiceInvocable* TInfoServiceInvocable::MethodePropre(size_t AIndice) {
    std::shared_ptr<TInfoMethodeServiceInvocable>& methode = MethodesPropres()[AIndice];
    if (methode.use_count() > 1) methode = methode->Copie();
    return methode.get();
}

bool TInfoServiceInvocable::AsynchronePossible(bool AStrict) {
    FaireChangementsEnAttente();
    for (const auto& methode : *FMethodes)
        for (int32_t k = 0; k < methode->GetNombreParametres(); ++k) {
            const TypeModesParametre modes = methode->GetIEmeInfoParametre(k)->FModes;
            if (!modes.Contains(mpSortant)) continue;
            if (AStrict || !modes.Contains(mpEntrant)) return false;
        }
    return true;
}

void TInfoServiceInvocable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    FaireChangementsEnAttente();
    AFormateur->WriteGUID(FGuidService);
    AFormateur->WriteString(String(NomService()));
    AFormateur->WriteInteger(NombreMethodes());
    for (const auto& methode : *FMethodes) methode->Serialiser(AFormateur);
}

void TInfoServiceInvocable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    {
        std::lock_guard<std::recursive_mutex> garde(FVerrouChangements);
        FMethodesEnAttente = false;
    }
    ChangerAuPremierUsage(nullptr);
    AFormateur->ReadGUID(FGuidService);
    AFormateur->ReadString(FNomService);
    const int32_t nombre = LireNombreInfoService(AFormateur);
    TMethodes& methodes = MethodesPropres();
    methodes.resize(size_t(nombre));
    for (auto& methode : methodes) {
        if (!methode || methode.use_count() > 1) methode = std::make_shared<TInfoMethodeServiceInvocable>();
        methode->Deserialiser(AFormateur);
    }
    FDeclaration = nullptr;
    FIndexNoms.reset();
}

void TInfoServiceInvocable::TracerInfoInvocation(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    FaireChangementsEnAttente();
    AFormateur->BeginWriteSection(u"GuidService");
    AFormateur->WriteGUID(FGuidService);
    AFormateur->EndWriteSection();
    TracerChaineInfoService(AFormateur, u"NomService", String(NomService()));
    AFormateur->BeginWriteSection(u"Methodes");
    for (const auto& methode : *FMethodes) methode->TracerInfoInvocation(AFormateur);
    AFormateur->EndWriteSection();
}

// TInfoServiceInvocableAuto -------------------------------------------------------------------------

namespace {

// Whether a result of that type comes back in the register rather than through a hidden out
// parameter: not records or sets of more than 4 bytes, interfaces, strings or dynamic arrays.
bool ResultatDansRegistre(const TDescriptionType& AType, int32_t ATailleMemoire) {
    if (AType.Genre == gtpInterface) return false;
    if (AType.Genre != gtpValeur) return true;
    if (AType.Info->Kind == tkTexteCompact) return false;
    switch (AType.Info->Kind) {
    case tkRecord:
    case tkSet:
        return ATailleMemoire <= 4;
    case tkUString:
    case tkDynArray:
        return false;
    default:
        return true;
    }
}

TypeModesParametre ModesDePassage(const TDeclarationParametre& AParametre, int32_t ATailleMemoire) {
    switch (AParametre.Passage) {
    case gpEntree:
        if (AParametre.Type->Genre == gtpObjet || AParametre.Type->Genre == gtpInterface)
            return {mpEntrant, mpSortant};
        return {mpEntrant};
    case gpConst: {
        const bool reel = AParametre.Type->Info && AParametre.Type->Info->Kind == tkFloat;
        if (AParametre.Type->Genre != gtpTableauOuvert && !reel && ATailleMemoire > 4)
            return {mpEntrant, mpParReference};
        return {mpEntrant};
    }
    case gpVar:
        return {mpEntrant, mpSortant, mpParReference};
    case gpSortie:
        return {mpSortant, mpParReference};
    }
    return {};
}

} // namespace

TInfoServiceInvocableAuto::TInfoServiceInvocableAuto(const TDeclarationService& ADeclaration) {
    FDeclaration = &ADeclaration;
    FGuidService = ADeclaration.Guid;
    TMethodes& methodes = MethodesPropres();
    static constexpr struct {
        const char16_t* Nom;
        int32_t TaillePile;
    } kIInterface[kNombreMethodesIInterface] = {{u"QueryInterface", 12}, {u"_AddRef", 4}, {u"_Release", 4}};
    for (const auto& m : kIInterface) {
        methodes.push_back(std::make_shared<TInfoMethodeServiceInvocable>());
        methodes.back()->FNom = m.Nom;
        methodes.back()->FTaillePile = m.TaillePile;
    }
    size_t premierParametre = 0;
    for (const TDeclarationMethode& declaree : ADeclaration.Methodes) {
        auto methode = std::make_shared<TInfoMethodeServiceInvocable>();
        methode->FNom = declaree.Nom;
        methode->FAppeler = declaree.Appeler;
        methode->FNiveauAcces = NiveauAccesService(FGuidService, int32_t(methodes.size()));
        if (declaree.Resultat) {
            methode->FDecalageCadre = 0;
            TInfoParametreServiceInvocable* resultat = methode->GetIEmeInfoParametre(methode->CreerInfoParametres(1));
            resultat->FNom = u"Result";
            resultat->FSerialisateur = CreerSerialisateur(*declaree.Resultat);
            methode->FResultatDansEax = ResultatDansRegistre(*declaree.Resultat, resultat->TailleMemoireEx());
            if (methode->FResultatDansEax) {
                resultat->FModes = {mpSortant};
            } else {
                resultat->FModes = {mpSortant, mpParReference};
                resultat->FOffset = methode->FTaillePile + 8;
                methode->FTaillePile += 4;
            }
        }
        methode->NoterParametreInterface();
        for (const TDeclarationParametre& p : ADeclaration.Parametres.subspan(premierParametre, size_t(declaree.NombreParametres))) {
            TInfoParametreServiceInvocable* parametre = methode->GetIEmeInfoParametre(methode->CreerInfoParametres(1));
            parametre->FNom = p.Nom;
            parametre->FSerialisateur = CreerSerialisateur(*p.Type);
            parametre->FModes = ModesDePassage(p, parametre->TailleMemoireEx());
            parametre->FOffset = methode->FTaillePile + 8;
            methode->FTaillePile += parametre->FModes.Contains(mpParReference) ? 4 : parametre->TailleSurPile();
        }
        premierParametre += size_t(declaree.NombreParametres);
        methodes.push_back(std::move(methode));
    }
    auto index = std::make_shared<TIndexNomsMethodes>();
    for (size_t i = 0; i < FMethodes->size() && index; ++i) {
        String cle = (*FMethodes)[i]->FNom;
        if (!SimpleInfoService(cle)) index.reset();
        else {
            for (char16_t& c : cle) c = MinusculeInfoService(c);
            index->emplace(std::move(cle), i);
        }
    }
    FIndexNoms = std::move(index);
}

TInfoServiceInvocableAuto::TInfoServiceInvocableAuto(const TDeclarationService* ADeclaration) {
    FDeclaration = ADeclaration;
    FGuidService = ADeclaration->Guid;
    AttendreMethodes();
}

void TInfoServiceInvocableAuto::FaireMethodes() {
    // Built on first use, never freed: the services of every base copy them until the end. Found
    // by the declaration itself (one bucket, where a list of every base's services looks up
    // hundreds of them in turn).
    static std::mutex verrou;
    static auto* modeles = new std::unordered_map<const TDeclarationService*, ComPtr<TInfoServiceInvocableAuto>>();
    const TInfoServiceInvocableAuto* modele = nullptr;
    {
        std::lock_guard<std::mutex> garde(verrou);
        ComPtr<TInfoServiceInvocableAuto>& place = (*modeles)[FDeclaration];
        if (!place) place = ComPtr<TInfoServiceInvocableAuto>(new TInfoServiceInvocableAuto(*FDeclaration));
        modele = place.get();
    }
    FMethodes = modele->FMethodes;
    FIndexNoms = modele->FIndexNoms;
}

ComPtr<IInfoServiceInvocable> TInfoServiceInvocableAuto::DeDeclaration(const TDeclarationService& ADeclaration) {
    // Its operations are those of the declaration's model, taken when first asked for: a base
    // makes a descriptor of every service, most of which no client ever calls.
    return ComPtr<IInfoServiceInvocable>(new TInfoServiceInvocableAuto(&ADeclaration));
}

ComPtr<IInfoServiceInvocable> TInfoServiceInvocableAuto::Creer(const TGUID& AGuid) {
    const TDeclarationService* declaration = DeclarationServiceDe(AGuid);
    if (!declaration) throw Exception(Format(LoadResString(RS_ServiceNonRecense), GUIDToString(AGuid)));
    return DeDeclaration(*declaration);
}

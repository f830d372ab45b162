#include "foundation/objects/DeclarationService.h"

#include <map>
#include <string_view>
#include <vector>

namespace {

using TFonctionDeclaration = const TDeclarationService& (*)();

std::map<TGUID, TFonctionDeclaration>& DeclarationsServices() {
    static std::map<TGUID, TFonctionDeclaration> declarations;
    return declarations;
}

constexpr size_t kParametresSurPile = 16;

// The levels of a service: its own, and its operations' by number, a byte each (the program
// declares thousands of operations, and every server holds their levels).
struct TNiveauxServiceDeclares {
    static constexpr uint8_t NonDeclare = 0xFF;
    TypeNiveauAcces Defaut = NAC_Modification;
    std::vector<uint8_t> Methodes; // by number; NonDeclare: the service's own level

    void Fixer(int32_t ANumero, TypeNiveauAcces ANiveau) {
        if (ANumero < 0) return; // no operation has such a number
        if (size_t(ANumero) >= Methodes.size()) Methodes.resize(size_t(ANumero) + 1, NonDeclare);
        Methodes[size_t(ANumero)] = uint8_t(ANiveau);
    }
    TypeNiveauAcces Niveau(int32_t ANumero) const {
        if (ANumero < 0 || size_t(ANumero) >= Methodes.size() || Methodes[size_t(ANumero)] == NonDeclare)
            return Defaut;
        return TypeNiveauAcces(Methodes[size_t(ANumero)]);
    }
};

std::map<TGUID, TNiveauxServiceDeclares>& NiveauxServices() {
    static std::map<TGUID, TNiveauxServiceDeclares> niveaux;
    return niveaux;
}

} // namespace

bool EnregistrerNiveauxService(const TGUID& AGuid, TypeNiveauAcces ADefaut,
                               std::initializer_list<TNiveauAccesMethode> AMethodes) {
    TNiveauxServiceDeclares& niveaux = NiveauxServices()[AGuid];
    niveaux.Defaut = ADefaut;
    for (const TNiveauAccesMethode& m : AMethodes) niveaux.Fixer(m.NumeroMethode, m.Niveau);
    return true;
}

namespace {

struct TServiceEnProcessus {
    int32_t NombreOperations = 0;
    std::span<const char16_t* const> Operations;
};

std::map<TGUID, TServiceEnProcessus>& ServicesEnProcessus() {
    static std::map<TGUID, TServiceEnProcessus> services;
    return services;
}

} // namespace

bool EnregistrerServiceEnProcessus(const TGUID& AGuid, int32_t ANombreOperations,
                                   std::span<const char16_t* const> AOperations) {
    ServicesEnProcessus()[AGuid] = {ANombreOperations, AOperations};
    return true;
}

int32_t NombreOperationsServiceEnProcessus(const TGUID& AGuid) {
    auto it = ServicesEnProcessus().find(AGuid);
    return it == ServicesEnProcessus().end() ? -1 : it->second.NombreOperations;
}

std::span<const char16_t* const> OperationsServiceEnProcessus(const TGUID& AGuid) {
    auto it = ServicesEnProcessus().find(AGuid);
    return it == ServicesEnProcessus().end() ? std::span<const char16_t* const>() : it->second.Operations;
}

bool OperationDeLecture(const char16_t* ANom) {
    static constexpr std::u16string_view kLectures[] = {u"Lire", u"Get", u"Recuperer", u"Chercher", u"Calculer"};
    const std::u16string_view nom(ANom);
    for (std::u16string_view prefixe : kLectures)
        if (nom.starts_with(prefixe)) return true;
    return false;
}

bool EnregistrerNiveauxServiceParNoms(const TDeclarationService& (*ADeclaration)(), TypeNiveauAcces AEcriture) {
    const TDeclarationService& declaration = ADeclaration();
    TNiveauxServiceDeclares& niveaux = NiveauxServices()[declaration.Guid];
    niveaux.Defaut = AEcriture;
    niveaux.Methodes.reserve(declaration.Methodes.size() + 3);
    // An operation named as a read that answers nothing (no result, no out or var value) hands
    // something to the base instead: it modifies.
    size_t premierParametre = 0;
    for (size_t i = 0; i < declaration.Methodes.size(); ++i) {
        const TDeclarationMethode& m = declaration.Methodes[i];
        bool repond = m.Resultat != nullptr;
        for (const TDeclarationParametre& p : declaration.Parametres.subspan(premierParametre, size_t(m.NombreParametres)))
            repond = repond || p.Passage == gpVar || p.Passage == gpSortie;
        premierParametre += size_t(m.NombreParametres);
        niveaux.Fixer(int32_t(i) + 3, OperationDeLecture(m.Nom) && repond ? NAC_Consultation : AEcriture);
    }
    return true;
}

TypeNiveauAcces NiveauAccesService(const TGUID& AGuid, int32_t ANumeroMethode) {
    auto it = NiveauxServices().find(AGuid);
    if (it == NiveauxServices().end()) return NAC_Modification;
    return it->second.Niveau(ANumeroMethode);
}

bool EnregistrerDeclarationService(const TDeclarationService& (*ADeclaration)()) {
    DeclarationsServices()[ADeclaration().Guid] = ADeclaration;
    return true;
}

const TDeclarationService* DeclarationServiceDe(const TGUID& AGuid) {
    auto it = DeclarationsServices().find(AGuid);
    return it == DeclarationsServices().end() ? nullptr : &it->second();
}

HRESULT TSoucheService::QueryInterface(const TGUID& IID, void** Obj) {
    if (IID == FGuid) {
        *Obj = FInterface;
        _AddRef();
        return S_OK;
    }
    return FConcentrateur->QueryInterface(IID, Obj);
}

int32_t TSoucheService::_AddRef() { return FConcentrateur->_AddRef(); }

int32_t TSoucheService::_Release() { return FConcentrateur->_Release(); }

void TSoucheService::Appeler(int32_t ANumero, void* AResultat, std::initializer_list<void*> AParametres) {
    // The frame: the result, then the parameters in order.
    void* surPile[1 + kParametresSurPile];
    std::vector<void*> surTas;
    void** cadre = surPile;
    if (AParametres.size() > kParametresSurPile) {
        surTas.resize(1 + AParametres.size());
        cadre = surTas.data();
    }
    cadre[0] = AResultat;
    std::copy(AParametres.begin(), AParametres.end(), cadre + 1);
    FConcentrateur->Invoquer(ANumero, cadre);
}

#include "exchange/exports/MappingStringObject.h"

#include <algorithm>

#include "foundation/rtl/Exceptions.h"

#include <functional>

namespace MappingStringObjectImpl {
constexpr size_t cCroissance = 10;

// Arrays grow by ten entries at a time.
template <class T>
void Reserver(std::vector<T>& ATableau) {
    if (ATableau.size() == ATableau.capacity()) ATableau.reserve(ATableau.size() + cCroissance);
}
} // namespace MappingStringObjectImpl

TIterateurMapping::TIterateurMapping(std::shared_ptr<const TTableauxMappingStringObject> ATableaux,
                                     bool AParValeur, int32_t ALimite, bool AReverse)
    : FTableaux(std::move(ATableaux)), FParValeur(AParValeur), FPosition(AReverse ? ALimite : -1),
      FLimite(ALimite), FReverse(AReverse) {}

bool TIterateurMapping::MoveNext() {
    if (FReverse) {
        if (FPosition <= 0) return false;
        --FPosition;
        return true;
    }
    if (FPosition + 1 >= FLimite) return false;
    ++FPosition;
    return true;
}

const TAssocStringObject& TIterateurMapping::Assoc() const {
    const auto& index = FParValeur ? FTableaux->IndexParValeur : FTableaux->IndexParCle;
    return FTableaux->Assocs[static_cast<size_t>(index[static_cast<size_t>(FPosition)])];
}

MappingStringObject::MappingStringObject() : FTableaux(std::make_shared<TTableauxMappingStringObject>()) {}

void MappingStringObject::Init(bool AAvecLookupInverse) {
    AvecLookupInverse = AAvecLookupInverse;
    Clear();
}

TTableauxMappingStringObject& MappingStringObject::Modifiables() {
    if (FTableaux.use_count() > 1) FTableaux = std::make_shared<TTableauxMappingStringObject>(*FTableaux);
    return *FTableaux;
}

void MappingStringObject::Clear() {
    auto& t = Modifiables();
    t.Assocs.clear();
    t.Trous.clear();
    t.IndexParCle.clear();
    t.IndexParValeur.clear();
    NbAssocs = 0;
    NbAssocsIndexees = 0;
}

const std::vector<int32_t>& MappingStringObject::Index(bool AParValeur) const {
    if (AParValeur && !AvecLookupInverse) throw EInvalidOperation(u"Mapping sans index par valeur");
    return AParValeur ? FTableaux->IndexParValeur : FTableaux->IndexParCle;
}

bool MappingStringObject::ChercherCle(const String& ACle, int32_t& APosition) const {
    const auto& t = *FTableaux;
    int32_t bas = 0, haut = NbAssocsIndexees - 1;
    while (bas <= haut) {
        const int32_t milieu = (bas + haut) / 2;
        const int c = t.Assocs[static_cast<size_t>(t.IndexParCle[static_cast<size_t>(milieu)])].Cle.compare(ACle);
        if (c == 0) {
            APosition = milieu;
            return true;
        }
        if (c < 0)
            bas = milieu + 1;
        else
            haut = milieu - 1;
    }
    APosition = bas;
    return false;
}

bool MappingStringObject::ChercherValeur(TObject* AValeur, int32_t& APosition) const {
    const auto& t = *FTableaux;
    const std::less<TObject*> avant;
    int32_t bas = 0, haut = NbAssocsIndexees - 1;
    while (bas <= haut) {
        const int32_t milieu = (bas + haut) / 2;
        TObject* v = t.Assocs[static_cast<size_t>(t.IndexParValeur[static_cast<size_t>(milieu)])].Valeur;
        if (v == AValeur) {
            APosition = milieu;
            return true;
        }
        if (avant(v, AValeur))
            bas = milieu + 1;
        else
            haut = milieu - 1;
    }
    APosition = bas;
    return false;
}

void MappingStringObject::SetValue(const String& ACle, TObject* AValeur) {
    using namespace MappingStringObjectImpl;
    int32_t position;
    if (ChercherCle(ACle, position)) {
        auto& t = Modifiables();
        const int32_t slot = t.IndexParCle[static_cast<size_t>(position)];
        if (AvecLookupInverse) {
            // Equal values lie side by side in any order: the search may land on either side
            // of the slot's own entry.
            t.IndexParValeur.erase(std::find(t.IndexParValeur.begin(), t.IndexParValeur.end(), slot));
            int32_t pv;
            t.Assocs[static_cast<size_t>(slot)].Valeur = AValeur;
            --NbAssocsIndexees;
            ChercherValeur(AValeur, pv);
            ++NbAssocsIndexees;
            t.IndexParValeur.insert(t.IndexParValeur.begin() + pv, slot);
        } else {
            t.Assocs[static_cast<size_t>(slot)].Valeur = AValeur;
        }
        return;
    }
    int32_t positionValeur = 0;
    if (AvecLookupInverse) ChercherValeur(AValeur, positionValeur);
    auto& t = Modifiables();
    int32_t slot;
    if (!t.Trous.empty()) {
        slot = t.Trous.back();
        t.Trous.pop_back();
    } else {
        Reserver(t.Assocs);
        t.Assocs.emplace_back();
        slot = NbAssocs++;
    }
    t.Assocs[static_cast<size_t>(slot)] = {ACle, AValeur};
    Reserver(t.IndexParCle);
    t.IndexParCle.insert(t.IndexParCle.begin() + position, slot);
    if (AvecLookupInverse) {
        Reserver(t.IndexParValeur);
        t.IndexParValeur.insert(t.IndexParValeur.begin() + positionValeur, slot);
    }
    ++NbAssocsIndexees;
}

TObject* MappingStringObject::GetValue(const String& ACle) const {
    TObject* valeur = nullptr;
    TryGetValue(ACle, valeur);
    return valeur;
}

bool MappingStringObject::TryGetValue(const String& ACle, TObject*& AValeur) const {
    int32_t position;
    if (!ChercherCle(ACle, position)) {
        AValeur = nullptr;
        return false;
    }
    AValeur = FTableaux->Assocs[static_cast<size_t>(FTableaux->IndexParCle[static_cast<size_t>(position)])].Valeur;
    return true;
}

void MappingStringObject::DelKey(const String& ACle) {
    using namespace MappingStringObjectImpl;
    int32_t position;
    if (!ChercherCle(ACle, position)) return;
    auto& t = Modifiables();
    const int32_t slot = t.IndexParCle[static_cast<size_t>(position)];
    t.IndexParCle.erase(t.IndexParCle.begin() + position);
    if (AvecLookupInverse)
        for (size_t i = 0; i < t.IndexParValeur.size(); ++i)
            if (t.IndexParValeur[i] == slot) {
                t.IndexParValeur.erase(t.IndexParValeur.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
    t.Assocs[static_cast<size_t>(slot)] = {};
    Reserver(t.Trous);
    t.Trous.push_back(slot);
    --NbAssocsIndexees;
}

bool MappingStringObject::HasKey(const String& ACle) const {
    int32_t position;
    return ChercherCle(ACle, position);
}

bool MappingStringObject::HasValue(TObject* AValeur) const {
    String cle;
    return HasValue(AValeur, cle);
}

bool MappingStringObject::HasValue(TObject* AValeur, String& ACle) const {
    const auto& t = *FTableaux;
    if (AvecLookupInverse) {
        int32_t position;
        if (!ChercherValeur(AValeur, position)) return false;
        ACle = t.Assocs[static_cast<size_t>(t.IndexParValeur[static_cast<size_t>(position)])].Cle;
        return true;
    }
    for (const int32_t slot : t.IndexParCle)
        if (t.Assocs[static_cast<size_t>(slot)].Valeur == AValeur) {
            ACle = t.Assocs[static_cast<size_t>(slot)].Cle;
            return true;
        }
    return false;
}

int32_t MappingStringObject::IndexOf(const String& ACle) const {
    int32_t position;
    return ChercherCle(ACle, position) ? position : -1;
}

const String& MappingStringObject::KeyOfIndex(int32_t AIndice, bool AParValeur) const {
    const auto& index = Index(AParValeur);
    if (AIndice < 0 || AIndice >= NbAssocsIndexees) throw EListError(u"Indice de liste hors limites");
    return FTableaux->Assocs[static_cast<size_t>(index[static_cast<size_t>(AIndice)])].Cle;
}

TObject* MappingStringObject::ValueOfIndex(int32_t AIndice, bool AParValeur) const {
    const auto& index = Index(AParValeur);
    if (AIndice < 0 || AIndice >= NbAssocsIndexees) throw EListError(u"Indice de liste hors limites");
    return FTableaux->Assocs[static_cast<size_t>(index[static_cast<size_t>(AIndice)])].Valeur;
}

TIterateurMappingClef MappingStringObject::Keys(bool ATriParValeur, bool AReverse) const {
    Index(ATriParValeur);
    return TIterateurMappingClef(FTableaux, ATriParValeur, NbAssocsIndexees, AReverse);
}

TITerateurMappingValeur MappingStringObject::Values(bool ATriParValeur, bool AReverse) const {
    Index(ATriParValeur);
    return TITerateurMappingValeur(FTableaux, ATriParValeur, NbAssocsIndexees, AReverse);
}

int32_t MappingStringObject::SlotDe(const String& ACle) const {
    int32_t position;
    return ChercherCle(ACle, position) ? FTableaux->IndexParCle[static_cast<size_t>(position)] : -1;
}

#include "foundation/properties/Proprietes.h"

#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"

#include <algorithm>
#include <cmath>
#include <cstring>

TLX_CLASS_IMPL(TProprietes)
TLX_CLASS_IMPL(EExceptionPropriete)
TLX_CLASS_IMPL(EExceptionProprieteTypeMismatch)
TLX_CLASS_IMPL(EExceptionProprieteInexistante)
TLX_CLASS_IMPL(EExceptionProprietePathInvalide)

using namespace proprietes_messages;
using TypeValeurProp = TProprietes::TypeValeurProp;
using TValeurProp = TProprietes::TValeurProp;

namespace {

constexpr char16_t cSeparateur = u'.';

// The first component of a path and the rest; a path beginning with the separator is refused.
void SeparerChemin(StringView APath, StringView& APremier, StringView& AReste) {
    const size_t p = APath.find(cSeparateur);
    if (p == 0)
        throw EExceptionProprietePathInvalide(Format(RS_SeparateurMalPlace, String(1, cSeparateur), APath));
    if (p == StringView::npos) {
        APremier = APath;
        AReste = {};
    } else {
        APremier = APath.substr(0, p);
        AReste = APath.substr(p + 1);
    }
}

void VerifierTailleSet(int32_t ATaille) {
    if (ATaille < 1 || ATaille > int32_t(TProprietes::TypeByteSet::Size))
        throw ERangeError(rtl_messages::SRangeError);
}

String NomElement(size_t i) {
    return u"_" + IntToStr(int64_t(i));
}

} // namespace

// --- TypeValeurProp ---

TypeValeurProp TypeValeurProp::Blob(TBytes AOctets) {
    TypeValeurProp v;
    v.FType = tvBlob;
    if (!AOctets.empty()) v.FBlob = std::make_shared<const TBytes>(std::move(AOctets));
    return v;
}

void TypeValeurProp::Verifier(TypeTypeProp AAttendu) const {
    if (FType != AAttendu) throw EExceptionProprieteTypeMismatch(Format(RS_TypeMismatch, AAttendu, FType));
}

int32_t TypeValeurProp::AsInteger() const {
    Verifier(tvInteger);
    return int32_t(FEntier);
}
uint32_t TypeValeurProp::AsCardinal() const {
    Verifier(tvCardinal);
    return uint32_t(FEntier);
}
int64_t TypeValeurProp::AsInt64() const {
    Verifier(tvInt64);
    return FEntier;
}
long double TypeValeurProp::AsExtended() const {
    Verifier(tvExtended);
    return FReel;
}
TDateTime TypeValeurProp::AsDateTime() const {
    Verifier(tvTDateTime);
    return TDateTime(double(FReel));
}
const String& TypeValeurProp::AsString() const {
    Verifier(tvString);
    return FChaine;
}
bool TypeValeurProp::AsBoolean() const {
    Verifier(tvBoolean);
    return FEntier != 0;
}
TProprietes* TypeValeurProp::AsProprietes() const {
    Verifier(tvProprietes);
    return FProprietes;
}
const TProprietes::TypeByteSet& TypeValeurProp::AsSet() const {
    Verifier(tvSet);
    return FSet;
}
const TBytes& TypeValeurProp::AsBlob() const {
    static const TBytes vide;
    Verifier(tvBlob);
    return FBlob ? *FBlob : vide;
}

bool TypeValeurProp::operator==(const TypeValeurProp& o) const {
    if (FType != o.FType) return false;
    switch (FType) {
    case tvExtended: {
        // The run time's SameValue at extended resolution.
        const long double resolution = 1E-19L;
        const long double tolerance =
            std::max(std::min(std::fabs(FReel), std::fabs(o.FReel)) * resolution, resolution);
        return FReel == o.FReel || std::fabs(FReel - o.FReel) <= tolerance;
    }
    case tvTDateTime:
        return double(FReel) == double(o.FReel);
    case tvString:
        return FChaine == o.FChaine;
    case tvProprietes:
        return FProprietes == o.FProprietes;
    case tvSet:
        return FSet == o.FSet;
    case tvBlob:
        return AsBlob() == o.AsBlob();
    case tvBoolean:
        return (FEntier != 0) == (o.FEntier != 0);
    case tvInteger:
    case tvCardinal:
        return uint32_t(FEntier) == uint32_t(o.FEntier);
    default:
        return FEntier == o.FEntier;
    }
}

// --- TValeurProp ---

TValeurProp::TValeurProp(const TypeValeurProp& AValeur) : FValeur(AValeur) {
    if (FValeur.FType != tvProprietes) return;
    TProprietes*& p = FValeur.FProprietes;
    if (!p)
        p = new TProprietes;
    else if (p->FDetenu)
        p = p->CreerCopie().release();
    p->FDetenu = true;
}

TValeurProp::~TValeurProp() {
    if (FValeur.FType == tvProprietes) delete FValeur.FProprietes;
}

TProprietes* TValeurProp::LibererSousArbre() {
    if (FValeur.FType != tvProprietes) return nullptr;
    TProprietes* p = std::exchange(FValeur.FProprietes, nullptr);
    p->FDetenu = false;
    FValeur = TypeValeurProp();
    return p;
}

std::unique_ptr<TValeurProp> TValeurProp::CreateIntegers(const std::vector<int32_t>& AValeurs) {
    auto arbre = std::make_unique<TProprietes>();
    for (size_t i = 0; i < AValeurs.size(); ++i) arbre->Ajouter(NomElement(i), AValeurs[i]);
    return std::make_unique<TValeurProp>(TypeValeurProp(arbre.release()));
}

std::unique_ptr<TValeurProp> TValeurProp::CreateStrings(const TStringDynArray& AValeurs) {
    auto arbre = std::make_unique<TProprietes>();
    for (size_t i = 0; i < AValeurs.size(); ++i) arbre->Ajouter(NomElement(i), AValeurs[i]);
    return std::make_unique<TValeurProp>(TypeValeurProp(arbre.release()));
}

std::unique_ptr<TValeurProp> TValeurProp::CreateSet(int32_t ATaille, const void* ASet) {
    VerifierTailleSet(ATaille);
    TypeByteSet s;
    std::memcpy(s.Data(), ASet, size_t(ATaille));
    return std::make_unique<TValeurProp>(TypeValeurProp(s));
}

std::unique_ptr<TValeurProp> TValeurProp::CreateBlob(const void* ABuffer, int32_t ATaille) {
    if (ATaille < 0) throw ERangeError(rtl_messages::SRangeError);
    const auto* octets = static_cast<const uint8_t*>(ABuffer);
    return std::make_unique<TValeurProp>(TypeValeurProp::Blob(TBytes(octets, octets + ATaille)));
}

std::unique_ptr<TValeurProp> TValeurProp::CreateBlobVide() {
    return std::make_unique<TValeurProp>(TypeValeurProp::Blob({}));
}

std::unique_ptr<TValeurProp> TValeurProp::CreateBlobFromStream(TStream& AStream) {
    const int64_t reste = AStream.Size() - AStream.Position();
    if (reste > INT32_MAX) throw ERangeError(rtl_messages::SRangeError);
    TBytes octets(size_t(std::max<int64_t>(reste, 0)));
    AStream.ReadBuffer(octets.data(), int32_t(octets.size()));
    return std::make_unique<TValeurProp>(TypeValeurProp::Blob(std::move(octets)));
}

// --- TEnumerateurProprietes ---

TProprietes::TEnumerateurProprietes::TEnumerateurProprietes(const TProprietes& AProprietes)
    : FPile{{&AProprietes, -1, {}}} {}

bool TProprietes::TEnumerateurProprietes::MoveNext() {
    while (!FPile.empty()) {
        TNiveau& niveau = FPile.back();
        if (++niveau.Position >= niveau.Proprietes->NbProprietes()) {
            FPile.pop_back();
            continue;
        }
        const TEntree& e = niveau.Proprietes->FEntrees[size_t(niveau.Position)];
        const TypeValeurProp& v = e.second->Valeur();
        if (v.TypeProp() == tvProprietes) {
            String prefixe = niveau.Prefixe + e.first + cSeparateur;
            FPile.push_back({v.AsProprietes(), -1, std::move(prefixe)});
            continue;
        }
        FCourant = {niveau.Prefixe + e.first, v};
        return true;
    }
    return false;
}

// --- TProprietes ---

TProprietes::~TProprietes() = default;

void TProprietes::Vider() {
    FEntrees.clear();
}

bool TProprietes::Chercher(StringView ANom, size_t& APosition) const {
    size_t bas = 0, haut = FEntrees.size();
    while (bas < haut) {
        const size_t milieu = (bas + haut) / 2;
        const int c = AnsiCompareText(FEntrees[milieu].first, ANom);
        if (c == 0) {
            APosition = milieu;
            return true;
        }
        if (c < 0)
            bas = milieu + 1;
        else
            haut = milieu;
    }
    APosition = bas;
    return false;
}

const TValeurProp* TProprietes::Entree(StringView ANom) const {
    size_t i;
    return Chercher(ANom, i) ? FEntrees[i].second.get() : nullptr;
}

int32_t TProprietes::NiveauxChemin(StringView APath) {
    // As SeparerChemin walks it; a misplaced separator ends the count (the walk refuses it).
    int32_t niveaux = 0;
    for (StringView reste = APath;;) {
        const size_t p = reste.find(cSeparateur);
        if (p == 0) return niveaux;
        ++niveaux;
        if (p == StringView::npos || p + 1 == reste.size()) return niveaux;
        reste = reste.substr(p + 1);
    }
}

int32_t TProprietes::Profondeur() const {
    // Iterative: the depth is what decides whether a recursive walk would be safe.
    int32_t profondeur = 1;
    std::vector<std::pair<const TProprietes*, int32_t>> pile{{this, 1}};
    while (!pile.empty()) {
        const auto [arbre, niveau] = pile.back();
        pile.pop_back();
        profondeur = std::max(profondeur, niveau);
        for (const TEntree& e : arbre->FEntrees)
            if (e.second->Valeur().TypeProp() == tvProprietes && e.second->Valeur().AsProprietes())
                pile.emplace_back(e.second->Valeur().AsProprietes(), niveau + 1);
    }
    return profondeur;
}

void TProprietes::SetValeur(StringView APath, std::unique_ptr<TValeurProp> AValeur, bool AModifiable) {
    // The whole path is checked before anything is created: a misplaced separator after a name
    // would otherwise leave that name's new sub-tree behind, one level deeper than counted.
    int32_t niveaux = 0;
    for (StringView reste = APath;;) {
        StringView premier;
        SeparerChemin(reste, premier, reste);
        ++niveaux;
        if (reste.empty()) break;
    }
    const TypeValeurProp& nouvelle = AValeur->Valeur();
    if (nouvelle.TypeProp() == tvProprietes && nouvelle.AsProprietes()) niveaux += nouvelle.AsProprietes()->Profondeur();
    if (niveaux > ProfondeurMax)
        throw EExceptionProprietePathInvalide(Format(RS_TropProfond, niveaux, APath, ProfondeurMax));
    TProprietes* arbre = this;
    for (StringView chemin = APath;;) {
        StringView premier, reste;
        SeparerChemin(chemin, premier, reste);
        size_t i;
        const bool present = arbre->Chercher(premier, i);
        if (reste.empty()) {
            if (present) {
                if (!AModifiable) throw EListError(rtl_messages::SGenericDuplicateItem);
                if (arbre->FEntrees[i].second != AValeur) arbre->FEntrees[i].second = std::move(AValeur);
                return;
            }
            arbre->FEntrees.insert(arbre->FEntrees.begin() + std::ptrdiff_t(i), TEntree(String(premier), std::move(AValeur)));
            return;
        }
        if (present) {
            const TypeValeurProp& v = arbre->FEntrees[i].second->Valeur();
            if (v.TypeProp() != tvProprietes)
                throw EExceptionProprietePathInvalide(Format(RS_PathInvalideEcriture, v.TypeProp(), tvProprietes));
        } else {
            arbre->Affecter(premier, TypeValeurProp(new TProprietes));
            arbre->Chercher(premier, i);
        }
        arbre = arbre->FEntrees[i].second->Valeur().AsProprietes();
        chemin = reste;
    }
}

void TProprietes::Ajouter(StringView APath, const TypeValeurProp& AValeur) {
    SetValeur(APath, std::make_unique<TValeurProp>(AValeur), false);
}
void TProprietes::AjouterIntegers(StringView APath, const std::vector<int32_t>& AValeurs) {
    SetValeur(APath, TValeurProp::CreateIntegers(AValeurs), false);
}
void TProprietes::AjouterStrings(StringView APath, const TStringDynArray& AValeurs) {
    SetValeur(APath, TValeurProp::CreateStrings(AValeurs), false);
}
void TProprietes::AjouterSet(StringView APath, const void* ASet, int32_t ATaille) {
    SetValeur(APath, TValeurProp::CreateSet(ATaille, ASet), false);
}
void TProprietes::AjouterBlob(StringView APath, const void* ABuffer, int32_t ATaille) {
    SetValeur(APath, TValeurProp::CreateBlob(ABuffer, ATaille), false);
}
void TProprietes::AjouterBlob(StringView APath, TStream& AStream) {
    SetValeur(APath, TValeurProp::CreateBlobFromStream(AStream), false);
}
void TProprietes::Affecter(StringView APath, const TypeValeurProp& AValeur) {
    SetValeur(APath, std::make_unique<TValeurProp>(AValeur), true);
}
void TProprietes::AffecterIntegers(StringView APath, const std::vector<int32_t>& AValeurs) {
    SetValeur(APath, TValeurProp::CreateIntegers(AValeurs), true);
}
void TProprietes::AffecterStrings(StringView APath, const TStringDynArray& AValeurs) {
    SetValeur(APath, TValeurProp::CreateStrings(AValeurs), true);
}
void TProprietes::AffecterSet(StringView APath, const void* ASet, int32_t ATaille) {
    SetValeur(APath, TValeurProp::CreateSet(ATaille, ASet), true);
}
void TProprietes::AffecterBlob(StringView APath, const void* ABuffer, int32_t ATaille) {
    SetValeur(APath, TValeurProp::CreateBlob(ABuffer, ATaille), true);
}
void TProprietes::AffecterBlob(StringView APath, TStream& AStream) {
    SetValeur(APath, TValeurProp::CreateBlobFromStream(AStream), true);
}

namespace {
template <class T>
void LierValeur(TProprietes& AProps, StringView APath, T& AVariable, TProprietes::TypeSensLiaison ASens) {
    if (ASens == TProprietes::sEcrire)
        AProps.Ajouter(APath, TypeValeurProp(AVariable));
    else
        AVariable = AProps.Get(APath, AVariable);
}
} // namespace

void TProprietes::Lier(StringView APath, int32_t& AVariable, TypeSensLiaison ASens) {
    LierValeur(*this, APath, AVariable, ASens);
}
void TProprietes::Lier(StringView APath, uint32_t& AVariable, TypeSensLiaison ASens) {
    LierValeur(*this, APath, AVariable, ASens);
}
void TProprietes::Lier(StringView APath, int64_t& AVariable, TypeSensLiaison ASens) {
    LierValeur(*this, APath, AVariable, ASens);
}
void TProprietes::Lier(StringView APath, long double& AVariable, TypeSensLiaison ASens) {
    LierValeur(*this, APath, AVariable, ASens);
}
void TProprietes::Lier(StringView APath, TDateTime& AVariable, TypeSensLiaison ASens) {
    LierValeur(*this, APath, AVariable, ASens);
}
void TProprietes::Lier(StringView APath, String& AVariable, TypeSensLiaison ASens) {
    LierValeur(*this, APath, AVariable, ASens);
}
void TProprietes::Lier(StringView APath, bool& AVariable, TypeSensLiaison ASens) {
    LierValeur(*this, APath, AVariable, ASens);
}

void TProprietes::Lier(StringView APath, TProprietes*& AVariable, TypeSensLiaison ASens) {
    if (ASens == sLire) {
        AVariable = Get(APath, AVariable);
        return;
    }
    auto copie = AVariable ? AVariable->CreerCopie() : std::make_unique<TProprietes>();
    SetValeur(APath, std::make_unique<TValeurProp>(TypeValeurProp(copie.release())), false);
}

void TProprietes::Lier(StringView APath, std::vector<int32_t>& AVariable, TypeSensLiaison ASens) {
    if (ASens == sEcrire)
        AjouterIntegers(APath, AVariable);
    else
        AVariable = GetIntegers(APath, AVariable);
}

void TProprietes::Lier(StringView APath, TStringDynArray& AVariable, TypeSensLiaison ASens) {
    if (ASens == sEcrire)
        AjouterStrings(APath, AVariable);
    else
        AVariable = GetStrings(APath, AVariable);
}

void TProprietes::LierEnum(StringView APath, uint8_t& AVariable, TypeSensLiaison ASens) {
    if (ASens == sEcrire) {
        Ajouter(APath, int32_t(AVariable));
        return;
    }
    TypeValeurProp v;
    if (TrouverValeur(APath, v)) AVariable = uint8_t(v.AsInteger());
}

void TProprietes::LierSet(StringView APath, void* ASet, TypeSensLiaison ASens, int32_t ATaille) {
    if (ASens == sLire)
        GetSet(APath, ASet, ATaille);
    else
        AjouterSet(APath, ASet, ATaille);
}

void TProprietes::LierBlob(StringView APath, TStream& AStream, TypeSensLiaison ASens) {
    if (ASens == sLire)
        BlobToStream(APath, AStream);
    else
        AffecterBlob(APath, AStream);
}

std::vector<int32_t> TProprietes::GetIntegers(StringView APath, const std::vector<int32_t>& ADefaut) const {
    TypeValeurProp v;
    if (!TrouverValeur(APath, v)) return ADefaut;
    const TProprietes* arbre = v.AsProprietes();
    std::vector<int32_t> r(size_t(arbre->NbProprietes()));
    for (size_t i = 0; i < r.size(); ++i) r[i] = arbre->GetAvecException(NomElement(i)).AsInteger();
    return r;
}

TStringDynArray TProprietes::GetStrings(StringView APath, const TStringDynArray& ADefaut) const {
    TypeValeurProp v;
    if (!TrouverValeur(APath, v)) return ADefaut;
    const TProprietes* arbre = v.AsProprietes();
    TStringDynArray r(size_t(arbre->NbProprietes()));
    for (size_t i = 0; i < r.size(); ++i) r[i] = arbre->GetAvecException(NomElement(i)).AsString();
    return r;
}

bool TProprietes::GetSet(StringView APath, void* ASet, int32_t ATaille) const {
    TypeValeurProp v;
    if (!TrouverValeur(APath, v)) return false;
    VerifierTailleSet(ATaille);
    std::memcpy(ASet, v.AsSet().Data(), size_t(ATaille));
    return true;
}

TBytes TProprietes::GetBlob(StringView APath) const {
    TypeValeurProp v;
    if (!TrouverValeur(APath, v)) return {};
    return v.AsBlob();
}

void TProprietes::BlobToStream(StringView APath, TStream& AStream) const {
    TypeValeurProp v;
    if (!TrouverValeur(APath, v)) return;
    const TBytes& octets = v.AsBlob();
    AStream.WriteBuffer(octets.data(), int32_t(octets.size()));
    AStream.SetPosition(0);
}

TypeValeurProp TProprietes::GetAvecException(StringView APath) const {
    TypeValeurProp v;
    if (!TrouverValeur(APath, v)) throw EExceptionProprieteInexistante(Format(RS_ProprieteNonTrouvee, APath));
    return v;
}

bool TProprietes::TrouverValeur(StringView APath, TypeValeurProp& AValeur) const {
    StringView premier, reste;
    SeparerChemin(APath, premier, reste);
    const TValeurProp* e = Entree(premier);
    if (!e) return false;
    if (reste.empty()) {
        AValeur = e->Valeur();
        return true;
    }
    const TypeValeurProp& v = e->Valeur();
    if (v.TypeProp() != tvProprietes)
        throw EExceptionProprietePathInvalide(Format(RS_PathInvalideLecture, v.TypeProp(), tvProprietes));
    return v.AsProprietes()->TrouverValeur(reste, AValeur);
}

bool TProprietes::ProprieteExiste(StringView APath) const {
    StringView premier, reste;
    SeparerChemin(APath, premier, reste);
    const TValeurProp* e = Entree(premier);
    if (!e) return false;
    if (reste.empty()) return true;
    const TypeValeurProp& v = e->Valeur();
    return v.TypeProp() == tvProprietes && v.AsProprietes()->ProprieteExiste(reste);
}

bool TProprietes::Supprimer(StringView APath, bool ASupprimerPropsVide) {
    StringView premier, reste;
    SeparerChemin(APath, premier, reste);
    size_t i;
    if (!Chercher(premier, i)) return false;
    if (reste.empty()) {
        FEntrees.erase(FEntrees.begin() + std::ptrdiff_t(i));
        return true;
    }
    const TypeValeurProp& v = FEntrees[i].second->Valeur();
    if (v.TypeProp() != tvProprietes) return false;
    TProprietes* sousArbre = v.AsProprietes();
    const bool supprime = sousArbre->Supprimer(reste, ASupprimerPropsVide);
    if (supprime && ASupprimerPropsVide && sousArbre->NbProprietes() == 0)
        FEntrees.erase(FEntrees.begin() + std::ptrdiff_t(i));
    return supprime;
}

std::unique_ptr<TProprietes> TProprietes::DetacherSousPropriete(StringView APath) {
    StringView premier, reste;
    SeparerChemin(APath, premier, reste);
    size_t i;
    if (!Chercher(premier, i)) return nullptr;
    if (reste.empty()) {
        std::unique_ptr<TProprietes> r(FEntrees[i].second->LibererSousArbre());
        FEntrees.erase(FEntrees.begin() + std::ptrdiff_t(i));
        return r;
    }
    const TypeValeurProp& v = FEntrees[i].second->Valeur();
    if (v.TypeProp() != tvProprietes)
        throw EExceptionProprietePathInvalide(Format(RS_PathInvalideLecture, v.TypeProp(), tvProprietes));
    return v.AsProprietes()->DetacherSousPropriete(reste);
}

void TProprietes::GetPropNumero(int32_t APosition, String& ANom, TypeValeurProp& AValeur) const {
    if (APosition < 0 || APosition >= NbProprietes())
        throw EExceptionProprieteInexistante(Format(RS_IndexHorsLimites, APosition));
    ANom = FEntrees[size_t(APosition)].first;
    AValeur = FEntrees[size_t(APosition)].second->Valeur();
}

void TProprietes::Update(TProprietes& ASource, bool APurgerSource) {
    TEnumerateurProprietes feuilles(*this);
    while (feuilles.MoveNext()) {
        const String chemin = feuilles.GetCurrent().PathProp;
        TypeValeurProp v;
        // A leaf of the source on the way to the path is no value at the path.
        if (!ASource.ProprieteExiste(chemin) || !ASource.TrouverValeur(chemin, v)) continue;
        // A sub-tree of the source is owned by its entry: storing it copies it deep.
        Affecter(chemin, v);
        if (APurgerSource) ASource.Supprimer(chemin, true);
    }
}

std::unique_ptr<TProprietes> TProprietes::CreerCopie() const {
    auto copie = std::make_unique<TProprietes>();
    copie->FEntrees.reserve(FEntrees.size());
    for (const TEntree& e : FEntrees) {
        const TypeValeurProp& v = e.second->Valeur();
        TypeValeurProp valeur = v;
        if (v.TypeProp() == tvProprietes) valeur = TypeValeurProp(v.AsProprietes()->CreerCopie().release());
        copie->FEntrees.emplace_back(e.first, std::make_unique<TValeurProp>(valeur));
    }
    return copie;
}

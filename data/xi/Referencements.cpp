#include "data/xi/Referencements.h"

#include "data/xi/IndexComparaison.h"
#include "data/xi/TamponXi.h"
#include "data/xi/XiClientServeur.h"

#include <algorithm>
#include <cstring>

TLX_CLASS_IMPL(TReferencement)
TLX_CLASS_IMPL(TImplReferencement)
TLX_CLASS_IMPL(TReferencementSimple)
TLX_CLASS_IMPL(TReferencementParGenre)

namespace {

void Ajouter(std::unique_ptr<TListeValInterdites>& ATete, uint32_t AValeur) {
    ATete.reset(new TListeValInterdites{AValeur, std::move(ATete)});
}
} // namespace

bool TListeValInterdites::Contient(const TListeValInterdites* AListe, uint32_t AValeur) {
    for (; AListe; AListe = AListe->FNext.get())
        if (AListe->FValeur == AValeur) return true;
    return false;
}

// TReferencement -----------------------------------------------------------------------------

uint32_t TReferencement::Valeur(const void* ARecord) const {
    uint32_t v;
    std::memcpy(&v, static_cast<const char*>(ARecord) + FChamp.Position, sizeof v);
    return v;
}

String TReferencement::ToString() const {
    String s = FOwner ? FOwner->ClassName() : String(u"NIL");
    s += u" : ";
    if (ParIdent() || NullAutorise()) {
        s += u"(";
        if (ParIdent()) s += u"par_ident";
        if (ParIdent() && NullAutorise()) s += u", ";
        if (NullAutorise()) s += u"null_ok";
        s += u") ";
    }
    return s + FChamp.Nom + u" -> " + NomTableDest();
}

String TReferencement::ToStringAvecNumeros(const std::vector<uint32_t>& ANumeros) const {
    String s = ToString() + u"[";
    for (size_t i = 0; i < ANumeros.size(); ++i) {
        if (i > 0) s += u", ";
        s += IntToStr(int64_t(ANumeros[i]));
    }
    return s + u"]";
}

// TImplReferencement -------------------------------------------------------------------------

TImplReferencement::TImplReferencement(const TChampXi& AChamp, TXiClientServeur_* AOwner, bool ANullAutorise,
                                       bool AParIdent, std::span<const TChampXi> AChampsCle)
    : TReferencement(AChamp, AOwner), FNullAutorise(ANullAutorise), FParIdent(AParIdent),
      FIndexRecherche_(IndexPourChamps(AOwner, AChampsCle)), FNbChamps(int32_t(AChampsCle.size())) {}

bool TImplReferencement::EstValide(const void* ARecord) {
    TXiClientServeur_* dest = TableDest(ARecord);
    if (!dest) return true;
    const uint32_t v = Valeur(ARecord);
    if (v == FValeurHorsReference) return true;
    if (v == 0) return FNullAutorise || FOwner->VerificationDifferee();
    const uint32_t numero = FParIdent ? dest->NumeroDeIdent(v) : v;
    if (!dest->Existe(numero)) return false;
    return !TListeValInterdites::Contient(ValsInterdites(ARecord), numero);
}

uint32_t TImplReferencement::NumeroReference(const void* ARecord) {
    const uint32_t v = Valeur(ARecord);
    if (v == FValeurHorsReference) return 0;
    if (!FParIdent) return v;
    TXiClientServeur_* dest = TableDest(ARecord);
    return dest ? dest->NumeroDeIdent(v) : 0;
}

void TImplReferencement::Convertir(void* ARecord, TFonctionConversionReference AFonction, void* AArg) {
    if (Valeur(ARecord) == FValeurHorsReference) return;
    const uint32_t v = AFonction(AArg, TableDest(ARecord), NumeroReference(ARecord), FParIdent);
    std::memcpy(static_cast<char*>(ARecord) + FChamp.Position, &v, sizeof v);
}

bool TImplReferencement::EstAutoReference() const {
    std::vector<TXiClientServeur_*> tables;
    Tables(tables);
    for (TXiClientServeur_* t : tables)
        if (t == FOwner) return true;
    return false;
}

void TImplReferencement::Chercher(const void* ACle, uint32_t AExclu, std::vector<uint32_t>& AResultat) {
    std::vector<uint32_t> trouves;
    FIndexRecherche_->NumerosCorrespondants(ACle, FNbChamps, trouves);
    for (uint32_t n : trouves)
        if (n != AExclu) AResultat.push_back(n);
}

// TReferencementSimple -----------------------------------------------------------------------

TReferencementSimple::TReferencementSimple(const TChampXi& AChamp, TXiClientServeur_* AOwner,
                                           bool ANullAutorise, bool AParIdent, TXiClientServeur_* ATableDest)
    : TImplReferencement(AChamp, AOwner, ANullAutorise, AParIdent, std::span(&AChamp, 1)),
      FTableDest(ATableDest) {}

void TReferencementSimple::Attacher() {
    if (FTableDest) FTableDest->AjouterReferencementEntrant(this);
}

bool TReferencementSimple::MemeReference(const void* ARecord1, const void* ARecord2) const {
    return Valeur(ARecord1) == Valeur(ARecord2);
}

void TReferencementSimple::Tables(std::vector<TXiClientServeur_*>& ATables) const {
    ATables.assign(1, FTableDest);
}

void TReferencementSimple::ListeNumerosReferencant(TXiClientServeur_* ATableDest, uint32_t ANumeroArticle,
                                                   std::vector<uint32_t>& AResultat,
                                                   bool AIgnorerAutoreference) {
    AResultat.clear();
    if (FTableDest != ATableDest) return;
    const uint32_t exclu = AIgnorerAutoreference && ATableDest == FOwner ? ANumeroArticle : 0;
    uint32_t valeur = ANumeroArticle;
    // By ident, an article without ident (a missing one too) is referenced by nobody: a search
    // for ident 0 would count every null reference as one to it.
    if (FParIdent && ANumeroArticle != 0 && (valeur = ATableDest->IdentDeNumero(ANumeroArticle)) == 0) return;
    TTamponXi cle(FOwner, false);
    cle.Ecrire(FChamp.Position, &valeur, sizeof valeur);
    Chercher(cle.Record(), exclu, AResultat);
}

void TReferencementSimple::AjouterValeurInterdite(uint32_t AValeur) {
    Ajouter(FValsInterdites, AValeur);
}

String TReferencementSimple::NomTableDest() const {
    return FTableDest ? FTableDest->ClassName() : String(u"NIL");
}

// TReferencementParGenre ---------------------------------------------------------------------

namespace {
std::vector<TChampXi> CleParGenre(const TChampXi& AChampGenre, const TChampXi& AChamp) {
    return {AChampGenre, AChamp};
}
} // namespace

TReferencementParGenre::TReferencementParGenre(const TChampXi& AChamp, TXiClientServeur_* AOwner,
                                               bool ANullAutorise, bool AParIdent,
                                               const TChampXi& AChampGenre, const TTypeInfo* ATypeGenre,
                                               std::vector<TXiClientServeur_*> ATables)
    : TImplReferencement(AChamp, AOwner, ANullAutorise, AParIdent, CleParGenre(AChampGenre, AChamp)),
      FMaxValGenre(int32_t(ATypeGenre->MaxValue - ATypeGenre->MinValue + 1)), FChampGenre(AChampGenre),
      FTypeInfoChampGenre(ATypeGenre), FTables(std::move(ATables)), FValsInterdites(size_t(FMaxValGenre)) {
    FTables.resize(size_t(FMaxValGenre), nullptr);
}

int64_t TReferencementParGenre::Genre(const void* ARecord) const {
    const char* champ = static_cast<const char*>(ARecord) + FChampGenre.Position;
    const TTypeInfo* type = FChampGenre.Type;
    const bool signe = type && type->MinValue < 0;
    switch (type ? type->Size : 1) {
    case 2: {
        uint16_t v;
        std::memcpy(&v, champ, sizeof v);
        return signe ? int64_t(int16_t(v)) : int64_t(v);
    }
    case 4: {
        uint32_t v;
        std::memcpy(&v, champ, sizeof v);
        return signe ? int64_t(int32_t(v)) : int64_t(v);
    }
    default: {
        const uint8_t v = uint8_t(*champ);
        return signe ? int64_t(int8_t(v)) : int64_t(v);
    }
    }
}

void TReferencementParGenre::EcrireGenre(void* ARecord, int64_t AGenre) const {
    char* champ = static_cast<char*>(ARecord) + FChampGenre.Position;
    switch (FChampGenre.Type ? FChampGenre.Type->Size : 1) {
    case 2: {
        const uint16_t v = uint16_t(AGenre);
        std::memcpy(champ, &v, sizeof v);
        break;
    }
    case 4: {
        const uint32_t v = uint32_t(AGenre);
        std::memcpy(champ, &v, sizeof v);
        break;
    }
    default:
        *champ = char(uint8_t(AGenre));
    }
}

bool TReferencementParGenre::EstValide(const void* ARecord) {
    if (GenreHorsLimites(Genre(ARecord)))
        return Valeur(ARecord) == 0 && (FNullAutorise || FOwner->VerificationDifferee());
    return TImplReferencement::EstValide(ARecord);
}

TXiClientServeur_* TReferencementParGenre::TableDest(const void* ARecord) const {
    const int64_t g = Genre(ARecord);
    return GenreHorsLimites(g) || size_t(g) >= FTables.size() ? nullptr : FTables[size_t(g)];
}

void TReferencementParGenre::Attacher() {
    std::vector<TXiClientServeur_*> tables;
    Tables(tables);
    for (TXiClientServeur_* t : tables) t->AjouterReferencementEntrant(this);
}

bool TReferencementParGenre::MemeReference(const void* ARecord1, const void* ARecord2) const {
    return Genre(ARecord1) == Genre(ARecord2) && Valeur(ARecord1) == Valeur(ARecord2);
}

void TReferencementParGenre::Tables(std::vector<TXiClientServeur_*>& ATables) const {
    // Each table once, though several genres may share it.
    ATables.clear();
    for (TXiClientServeur_* t : FTables)
        if (t && std::find(ATables.begin(), ATables.end(), t) == ATables.end()) ATables.push_back(t);
}

void TReferencementParGenre::ListeNumerosReferencant(TXiClientServeur_* ATableDest, uint32_t ANumeroArticle,
                                                     std::vector<uint32_t>& AResultat,
                                                     bool AIgnorerAutoreference) {
    AResultat.clear();
    const uint32_t exclu = AIgnorerAutoreference && ATableDest == FOwner ? ANumeroArticle : 0;
    uint32_t valeur = ANumeroArticle;
    // By ident, an article without ident (a missing one too) is referenced by nobody: a search
    // for ident 0 would count every null reference as one to it.
    if (FParIdent && ANumeroArticle != 0 && (valeur = ATableDest->IdentDeNumero(ANumeroArticle)) == 0) return;
    TTamponXi cle(FOwner, false);
    cle.Ecrire(FChamp.Position, &valeur, sizeof valeur);
    for (size_t g = 0; g < FTables.size(); ++g) {
        if (FTables[g] != ATableDest) continue;
        EcrireGenre(cle.Record(), int64_t(g));
        Chercher(cle.Record(), exclu, AResultat);
    }
}

const TListeValInterdites* TReferencementParGenre::ValsInterdites(const void* ARecord) const {
    const int64_t g = Genre(ARecord);
    return GenreHorsLimites(g) ? nullptr : FValsInterdites[size_t(g)].get();
}

void TReferencementParGenre::AjouterValeurInterdite(int64_t AGenre, uint32_t AValeur) {
    if (AGenre < 0 || AGenre >= FMaxValGenre) throw ERangeError(rtl_messages::SRangeError);
    Ajouter(FValsInterdites[size_t(AGenre)], AValeur);
}

#include "tables/timetable/TableBrv_Alternance.h"

#include "foundation/text/ChainesRessources.h"

TLX_CLASS_IMPL(TXiAlternance_Base)
TLX_CLASS_IMPL(TXiAlternance)

namespace {
TLX_RESOURCESTRING(TableBrv_Alternance, RS_CodeAlternanceH, u"H")
TLX_RESOURCESTRING(TableBrv_Alternance, RS_CodeAlternanceQ, u"Q")
TLX_RESOURCESTRING(TableBrv_Alternance, RS_CodeAlternanceQ1, u"Q1")
TLX_RESOURCESTRING(TableBrv_Alternance, RS_CodeAlternanceQ2, u"Q2")
} // namespace

TXiAlternance_Base::TXiAlternance_Base() {
    IndexCode = DeclarerIndex(true, {u"Code"});
    IndexNumerateurCode = DeclarerIndex(false, {u"Numerateur", u"Code"});
    IndexDomaineCode = DeclarerIndex(false, {u"DomaineAlternance", u"Code"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

TypeModeIndexation TXiAlternance::FiltreIndex(const TypeAlternance& ARecord) {
    if (ARecord.OrigineCreation == OCA_Expl_Hebdo) return modeNonUnique;
    return ModeIndexOrigineCreation(ARecord.OrigineCreation);
}

void TXiAlternance::RemplirArticleDefaut(TypeAlternance& ARecord) {
    TXiAlternance_Base::RemplirArticleDefaut(ARecord);
    ARecord.OrigineCreation = OCA_Utilisateur;
    ARecord.ChoixFrequence = TypeChoixFrequencePlace{H};
}

bool TXiAlternance::EstModifiable(uint32_t ANumero) {
    return !EstAlternancePredefinie(ANumero);
}

bool TXiAlternance::EstSupprimable(uint32_t ANumero) {
    return !EstAlternancePredefinie(ANumero);
}

void TXiAlternance::Vider() {
    TXiAlternance_Base::Vider();
    FNumerosAlternancesPredefinies.fill(0);
}

uint32_t TXiAlternance::ChercherAlternanceParCode(const String& ACode) {
    TypeAlternance cle{};
    cle.Code = ACode;
    return IndexCode->ChercherPremier(cle, 1);
}

bool TXiAlternance::TryChercherAlternanceParCode(const String& ACode, uint32_t& ANumero) {
    ANumero = ChercherAlternanceParCode(ACode);
    return ANumero != 0;
}

uint32_t TXiAlternance::NumeroAlternanceDeLOrigine(TypeOrigineCreationAlternance AOrigine) {
    return ChercherParOrigine(IndexOrigine, AOrigine);
}

bool TXiAlternance::TryNumeroAlternanceDeLOrigine(TypeOrigineCreationAlternance AOrigine, uint32_t& ANumero) {
    ANumero = NumeroAlternanceDeLOrigine(AOrigine);
    return ANumero != 0;
}

bool TXiAlternance::EstAlternancePredefinie(uint32_t ANumero) const {
    if (!Existe(ANumero)) return false;
    for (uint32_t numero : FNumerosAlternancesPredefinies)
        if (numero == ANumero) return true;
    return false;
}

TypeAlternance TXiAlternance::AlternanceInitiale(TypeOrigineCreationAlternance AOrigine, uint32_t ANombreSemaines) {
    TypeAlternance alternance;
    RemplirArticleDefaut(alternance);
    alternance.OrigineCreation = AOrigine;
    if (AOrigine == OCA_Vide) return alternance; // no code, no weeks, every week
    alternance.DomaineAlternance.AjouterIntervalle(1, 52);
    alternance.Numerateur = AOrigine == OCA_Pre_H ? ANombreSemaines : (ANombreSemaines + 1) / 2;
    switch (AOrigine) {
    case OCA_Pre_H:
        alternance.Code = RS_CodeAlternanceH;
        alternance.ChoixFrequence = TypeChoixFrequencePlace{H};
        break;
    case OCA_Pre_Q:
        alternance.Code = RS_CodeAlternanceQ;
        alternance.ChoixFrequence = TypeChoixFrequencePlace{QZ1, QZ2};
        break;
    case OCA_Pre_Q1:
        alternance.Code = RS_CodeAlternanceQ1;
        alternance.ChoixFrequence = TypeChoixFrequencePlace{QZ1};
        break;
    default:
        alternance.Code = RS_CodeAlternanceQ2;
        alternance.ChoixFrequence = TypeChoixFrequencePlace{QZ2};
        break;
    }
    return alternance;
}

void TXiAlternance::CreerAlternancesInitiales(uint32_t ANombreSemaines) {
    for (TypeOrigineCreationAlternance origine : OriginesInitiales) {
        uint32_t numero = NumeroAlternanceDeLOrigine(origine);
        if (numero == 0) {
            TypeAlternance alternance = AlternanceInitiale(origine, ANombreSemaines);
            numero = CreerArticle(alternance);
        }
        SetNumeroAlternancePredefinie(origine, numero);
    }
}

void TXiAlternance::TrouverOuCreerAlternancesInitiales(uint32_t ANombreSemaines, bool ARechercheSeule) {
    for (TypeOrigineCreationAlternance origine : OriginesInitiales) {
        uint32_t numero = NumeroAlternanceDeLOrigine(origine);
        if (numero == 0 && !ARechercheSeule) try {
                TypeAlternance alternance = AlternanceInitiale(origine, ANombreSemaines);
                numero = CreerArticle(alternance);
            } catch (const Exception&) {
                numero = 0; // refused: this one stays unregistered
            }
        SetNumeroAlternancePredefinie(origine, numero);
    }
}

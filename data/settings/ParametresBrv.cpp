#include "data/settings/ParametresBrv.h"

#include "data/xi/Publisher.h"
#include "foundation/serialisation/CustomParametre.h"

#include <algorithm>
#include <cstring>

TLX_CLASS_IMPL(TParametresBrv)

TypePaysDistribution GetPaysDistribution() {
    return PAYSBAS;
}

String CodePaysDistribution(TypePaysDistribution APays) {
    static constexpr const char16_t* Codes[] = {u"fr", u"it", u"be", u"ch", u"ne", u"al", u"en", u"ar"};
    const uint8_t pays = uint8_t(APays) & 0x7F;
    return pays < std::size(Codes) ? Codes[pays] : u"";
}

String CodePaysDistribution() {
    return CodePaysDistribution(GetPaysDistribution());
}

void InitialiserParametresSelonPays(TypeParametresSelonPays& AParametres) {
    InitialiserParametresSelonPays(AParametres, GetPaysDistribution());
}

void InitialiserParametresSelonPays(TypeParametresSelonPays& AParametres, TypePaysDistribution APays) {
    TypeParametresSelonPays& p = AParametres;
    p = TypeParametresSelonPays{};
    p.PlacesParSequenceDef = 2;
    p.SequencesParJourDef = 10;
    p.RegrouperAutourDemiPensionDef = false;
    p.CompterTrousAutourDPProfDef = true;
    p.CompterTrousAutourDPClasseDef = true;
    p.EtalerCoursSurSemaineDef = false;
    p.OptionsCalculDef = {10, 30, -10, -10, -200, 50, 15, 30, -20, -70, -30};
    p.TailleNumeroNationalEleve = 13;
    p.QuotiteProfesseurParDefautDef = TypeDuree(0.75);
    p.NombreSemainesParDefaut = 36;
    p.JoursLibresDef = {};
    p.JoursLibresDef[ApresMidi][2] = true;
    p.JoursLibresDef[ApresMidi][5] = true;
    p.VerrouillageActifDef = false;
    p.NbSemainesT1 = 12;
    p.NbSemainesT2 = 12;
    p.NbSemainesS1 = 18;
    p.IndicatifTelephoniqueDef = u"+33";
    p.OptionsSecondairesEtalementCours = {-10, -50, true};
    switch (uint8_t(APays) & 0x7F) {
    case ITALIE:
        p.PlacesParSequenceDef = 1;
        p.CompterTrousAutourDPProfDef = false;
        p.CompterTrousAutourDPClasseDef = false;
        p.EtalerCoursSurSemaineDef = true;
        p.OptionsCalculDef = {10, -10, -100, -100, -100, -50, 15, 30, -20, -70, -30};
        p.TailleNumeroNationalEleve = 16;
        p.QuotiteProfesseurParDefautDef = TypeDuree(0);
        p.NombreSemainesParDefaut = 33;
        p.JoursLibresDef[ApresMidi][2] = false;
        p.VerrouillageActifDef = true;
        p.NbSemainesT1 = 14;
        p.NbSemainesT2 = 14;
        p.NbSemainesS1 = 20;
        p.IndicatifTelephoniqueDef = u"+39";
        p.OptionsSecondairesEtalementCours = {30, 0, false};
        break;
    case ALLEMAGNE:
        p.PlacesParSequenceDef = 4;
        p.SequencesParJourDef = 8;
        p.IndicatifTelephoniqueDef = u"+49";
        break;
    case BELGIQUE:
        p.IndicatifTelephoniqueDef = u"+32";
        break;
    case SUISSE:
        p.IndicatifTelephoniqueDef = u"+41";
        break;
    case PAYSBAS:
        p.IndicatifTelephoniqueDef = u"+31";
        break;
    case ANGLETERRE:
        p.IndicatifTelephoniqueDef = u"+44";
        break;
    case MAROC:
        p.IndicatifTelephoniqueDef = u"+212";
        break;
    default:
        break;
    }
}

void TypeParametresGrilleNouvelleBase::InitSelonPays() {
    *this = TypeParametresGrilleNouvelleBase{};
    TypeParametresSelonPays pays;
    InitialiserParametresSelonPays(pays);
    SequencesParJour = pays.SequencesParJourDef;
    PlacesParSequence = pays.PlacesParSequenceDef;
    DureeSequence = TypeDuree(1.0 / 24);
    PremierJourSemaine = 2;
    JoursOuvres = {true, true, true, true, true, true, false};
}

void Ensemble256EnOctets(const TypeEnsemble256& AEnsemble, TBytes& AOctets) {
    AOctets.assign(AEnsemble.Data(), AEnsemble.Data() + 32);
}

void OctetsEnEnsemble256(const TBytes& AOctets, TypeEnsemble256& AEnsemble) {
    AEnsemble.Clear();
    std::memcpy(AEnsemble.Data(), AOctets.data(), std::min<size_t>(AOctets.size(), 32));
}

uint32_t MasqueEnsemble(const TTypeInfo* ATypeEnsemble) {
    const TTypeInfo* element = ATypeEnsemble && ATypeEnsemble->Kind == tkSet ? ATypeEnsemble->CompType : nullptr;
    if (!element || element->MinValue < 0 || element->MaxValue > 31) return 0xFFFFFFFFu;
    uint32_t masque = 0;
    for (int64_t o = element->MinValue; o <= element->MaxValue; ++o) masque |= 1u << o;
    return masque;
}

namespace parametres_detail {
uint32_t Empaqueter(const uint8_t* AOctets, size_t ATaille, uint32_t AMasque) {
    uint32_t valeur = 0;
    std::memcpy(&valeur, AOctets, std::min<size_t>(ATaille, 4));
    return valeur & AMasque;
}

void Depaqueter(uint32_t AValeur, uint8_t* AOctets, size_t ATaille, uint32_t AMasque) {
    const uint32_t valeur = AValeur & AMasque;
    std::memset(AOctets, 0, ATaille);
    std::memcpy(AOctets, &valeur, std::min<size_t>(ATaille, 4));
}
} // namespace parametres_detail

bool TParametresBrv::ModifierBooleen(uint32_t AOperation, bool& AChamp, bool AValeur) {
    if (!Changer(AChamp, AValeur)) return false;
    Publier(AOperation, {ParametreBooleen(AValeur)});
    return true;
}

bool TParametresBrv::ModifierCardinal(uint32_t AOperation, uint32_t& AChamp, uint32_t AValeur) {
    if (!Changer(AChamp, AValeur)) return false;
    Publier(AOperation, {ParametreCardinal(AValeur)});
    return true;
}

bool TParametresBrv::ModifierInteger(uint32_t AOperation, int32_t& AChamp, int32_t AValeur) {
    if (!Changer(AChamp, AValeur)) return false;
    Publier(AOperation, {ParametreInteger(AValeur)});
    return true;
}

bool TParametresBrv::ModifierChaine(uint32_t AOperation, String& AChamp, const String& AValeur) {
    if (!Changer(AChamp, AValeur)) return false;
    Publier(AOperation, {ParametreString(AValeur)});
    return true;
}

bool TParametresBrv::ModifierDateTime(uint32_t AOperation, TDateTime& AChamp, TDateTime AValeur) {
    if (AChamp.Valeur == AValeur.Valeur) return false;
    AvantModification();
    AChamp = AValeur;
    Publier(AOperation, {ParametreDateTime(AValeur)});
    return true;
}

bool TParametresBrv::ModifierDuree(uint32_t AOperation, TypeDuree& AChamp, TypeDuree AValeur) {
    if (!Changer(AChamp, AValeur)) return false;
    Publier(AOperation, {ParametreReal(double(AValeur))});
    return true;
}

void TParametresBrv::Publier(uint32_t AOperation, TListeParametres AParametres) {
    if (!SansEnregistrement()) EnregistrerModification(AOperation, AParametres);
}

void TParametresBrv::Publier(uint32_t AOperation, const std::vector<ComPtr<ICustomParametre>>& AParametres) {
    if (!SansEnregistrement()) EnregistrerModification(AOperation, std::span<const ComPtr<ICustomParametre>>(AParametres));
}

void TParametresBrv::NotifierApresModification(const String& ANomParametre, void* AValeur) {
    if (TPublisherParametresBase* publisher = Publisher())
        publisher->NotifierParametreBase(this, opApresModification, AValeur, ANomParametre);
}

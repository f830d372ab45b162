#include "tables/schoollife/TableBrv_InfoMedicale.h"

#include "foundation/text/ChainesRessources.h"

TLX_CLASS_IMPL(TXiInfoMedicale_Base)
TLX_CLASS_IMPL(TXiInfoMedicale)

namespace {

TLX_RESOURCESTRING(TableBrv_InfoMedicale, RS_InfoMedicaleTetanos, u"Tétanos")
TLX_RESOURCESTRING(TableBrv_InfoMedicale, RS_InfoMedicaleBCG, u"BCG")
TLX_RESOURCESTRING(TableBrv_InfoMedicale, RS_InfoMedicaleHepatiteB, u"Hépatite B")
TLX_RESOURCESTRING(TableBrv_InfoMedicale, RS_InfoMedicaleROR, u"ROR")
TLX_RESOURCESTRING(TableBrv_InfoMedicale, RS_InfoMedicaleDTPolio, u"DTPolio")
TLX_RESOURCESTRING(TableBrv_InfoMedicale, RS_InfoMedicaleArachide, u"Arachide")
TLX_RESOURCESTRING(TableBrv_InfoMedicale, RS_InfoMedicaleOeuf, u"Oeuf")
TLX_RESOURCESTRING(TableBrv_InfoMedicale, RS_InfoMedicaleLait, u"Lait")
TLX_RESOURCESTRING(TableBrv_InfoMedicale, RS_InfoMedicaleSoja, u"Soja")
TLX_RESOURCESTRING(TableBrv_InfoMedicale, RS_InfoMedicalePoisson, u"Poisson")
TLX_RESOURCESTRING(TableBrv_InfoMedicale, RS_InfoMedicaleGluten, u"Gluten")
TLX_RESOURCESTRING(TableBrv_InfoMedicale, RS_InfoMedicaleFruitsCoques, u"Fruits à coques")
TLX_RESOURCESTRING(TableBrv_InfoMedicale, RS_InfoMedicaleCrustaces, u"Crustacés")
TLX_RESOURCESTRING(TableBrv_InfoMedicale, RS_InfoMedicaleAcariens, u"Acariens")
TLX_RESOURCESTRING(TableBrv_InfoMedicale, RS_InfoMedicaleGraminees, u"Graminées")
TLX_RESOURCESTRING(TableBrv_InfoMedicale, RS_InfoMedicalePollens, u"Pollens")
TLX_RESOURCESTRING(TableBrv_InfoMedicale, RS_InfoMedicaleAspirine, u"Aspirine")
TLX_RESOURCESTRING(TableBrv_InfoMedicale, RS_InfoMedicaleChlore, u"Chlore")
TLX_RESOURCESTRING(TableBrv_InfoMedicale, RS_InfoMedicalePenicilline, u"Pénicilline")
TLX_RESOURCESTRING(TableBrv_InfoMedicale, RS_InfoMedicaleCortisone, u"Cortisone")
TLX_RESOURCESTRING(TableBrv_InfoMedicale, RS_InfoMedicaleCasher, u"Casher")
TLX_RESOURCESTRING(TableBrv_InfoMedicale, RS_InfoMedicaleHalal, u"Halâl")
TLX_RESOURCESTRING(TableBrv_InfoMedicale, RS_InfoMedicaleVegetarien, u"Végétarien")

struct TInfoMedicalePredefinie {
    TypeOrigineCreationInfoMedicale Origine;
    const TChaineRessource* Libelle;
    TypeGenreInfoMedicale TypeInfo;
    bool Alimentaire;
};

// In the order of the origins.
const TInfoMedicalePredefinie InfosMedicalesPredefinies[] = {
    {OCIFM_Pre_Vaccin_Tetanos, &RS_InfoMedicaleTetanos, IFM_Vaccination, false},
    {OCIFM_Pre_Vaccin_BCG, &RS_InfoMedicaleBCG, IFM_Vaccination, false},
    {OCIFM_Pre_Vaccin_HepatiteB, &RS_InfoMedicaleHepatiteB, IFM_Vaccination, false},
    {OCIFM_Pre_Vaccin_ROR, &RS_InfoMedicaleROR, IFM_Vaccination, false},
    {OCIFM_Pre_Vaccin_DTPolio, &RS_InfoMedicaleDTPolio, IFM_Vaccination, false},
    {OCIFM_Pre_Allergene_Arachide, &RS_InfoMedicaleArachide, IFM_Allergie, true},
    {OCIFM_Pre_Allergene_Oeuf, &RS_InfoMedicaleOeuf, IFM_Allergie, true},
    {OCIFM_Pre_Allergene_Lait, &RS_InfoMedicaleLait, IFM_Allergie, true},
    {OCIFM_Pre_Allergene_Soja, &RS_InfoMedicaleSoja, IFM_Allergie, true},
    {OCIFM_Pre_Allergene_Poisson, &RS_InfoMedicalePoisson, IFM_Allergie, true},
    {OCIFM_Pre_Allergene_Gluten, &RS_InfoMedicaleGluten, IFM_Allergie, true},
    {OCIFM_Pre_Allergene_FruitsCoques, &RS_InfoMedicaleFruitsCoques, IFM_Allergie, true},
    {OCIFM_Pre_Allergene_Crustaces, &RS_InfoMedicaleCrustaces, IFM_Allergie, true},
    {OCIFM_Pre_Allergene_Acariens, &RS_InfoMedicaleAcariens, IFM_Allergie, false},
    {OCIFM_Pre_Allergene_Graminees, &RS_InfoMedicaleGraminees, IFM_Allergie, false},
    {OCIFM_Pre_Allergene_Pollens, &RS_InfoMedicalePollens, IFM_Allergie, false},
    {OCIFM_Pre_Allergene_Aspirine, &RS_InfoMedicaleAspirine, IFM_Allergie, false},
    {OCIFM_Pre_Allergene_Chlore, &RS_InfoMedicaleChlore, IFM_Allergie, false},
    {OCIFM_Pre_Allergene_Peniciline, &RS_InfoMedicalePenicilline, IFM_Allergie, false},
    {OCIFM_Pre_Allergene_Cortisone, &RS_InfoMedicaleCortisone, IFM_Allergie, false},
    {OCIFM_Pre_Restriction_Casher, &RS_InfoMedicaleCasher, IFM_Restriction, false},
    {OCIFM_Pre_Restriction_Halal, &RS_InfoMedicaleHalal, IFM_Restriction, false},
    {OCIFM_Pre_Restriction_Vegetarien, &RS_InfoMedicaleVegetarien, IFM_Restriction, false},
};

} // namespace

TXiInfoMedicale_Base::TXiInfoMedicale_Base() {
    IndexTypeLibelle = DeclarerIndex(true, {u"TypeInfo", u"Libelle"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"});
}

void TXiInfoMedicale::Vider() {
    TXiInfoMedicale_Base::Vider();
    FInfosProtegees.Clear();
}

uint32_t TXiInfoMedicale::InfoDeTypeEtLibelle(TypeGenreInfoMedicale ATypeInfo, const String& ALibelle) {
    TypeInfoMedicale cle{};
    cle.TypeInfo = ATypeInfo;
    cle.Libelle = ALibelle;
    return IndexTypeLibelle->Chercher(cle);
}

TypeOrigineCreationInfoMedicale TXiInfoMedicale::OrigineDuLibelle(const String& ALibelle,
                                                                 TypeGenreInfoMedicale ATypeInfo) {
    // The texts as written in the code, whatever the language of the resources.
    static constexpr const char16_t* Textes[] = {
        u"Tétanos",   u"BCG",      u"Hépatite B", u"ROR",       u"DTPolio",         u"Arachide",
        u"Oeuf",      u"Lait",     u"Soja",       u"Poisson",   u"Gluten",          u"Fruits à coques",
        u"Crustacés", u"Acariens", u"Graminées",  u"Pollens",   u"Aspirine",        u"Chlore",
        u"Pénicilline", u"Cortisone", u"Casher",  u"Halâl",     u"Végétarien"};
    const String libelle = Trim(ALibelle);
    for (size_t i = 0; i < std::size(InfosMedicalesPredefinies); ++i)
        if (InfosMedicalesPredefinies[i].TypeInfo == ATypeInfo && AnsiSameText(libelle, Textes[i]))
            return InfosMedicalesPredefinies[i].Origine;
    return OCIFM_Utilisateur;
}

std::vector<uint32_t> TXiInfoMedicale::TrouverOuCreerInfosPredefinies(bool ARechercheSeule) {
    std::vector<uint32_t> numeros;
    for (const TInfoMedicalePredefinie& p : InfosMedicalesPredefinies) {
        uint32_t numero = ChercherParOrigine(IndexOrigine, p.Origine);
        if (numero == 0 && !ARechercheSeule) {
            TypeInfoMedicale info;
            RemplirArticleDefaut(info);
            info.Libelle = LoadResString(*p.Libelle);
            info.TypeInfo = p.TypeInfo;
            info.Alimentaire = p.Alimentaire;
            numero = InfoDeTypeEtLibelle(p.TypeInfo, info.Libelle);
            if (numero != 0) LireArticle(numero, info);
            info.OrigineCreation = p.Origine;
            if (numero != 0)
                ModifierArticle(numero, info);
            else
                numero = CreerArticle(info);
        }
        if (numero != 0) ProtegerInfoMedicale(numero);
        numeros.push_back(numero);
    }
    return numeros;
}

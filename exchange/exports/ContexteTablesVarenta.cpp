#include "exchange/exports/ContexteTablesVarenta.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/references/TableBrv_Coordonnees.h"

#include <iterator>
#include <string>

IChampExportNum* TEcritureTableVarenta::Num(const String& ANom, int32_t ALargeur, const String& ADescription,
                                            int32_t ADecimales) {
    ComPtr<IChampExportNum> champ;
    FTable.AjouterChampNum(ANom, ALargeur, champ, ADescription, ADecimales);
    FChamps.emplace_back(champ);
    return champ.get();
}

IChampExportChaine* TEcritureTableVarenta::Chaine(const String& ANom, int32_t ALargeur, const String& ADescription) {
    ComPtr<IChampExportChaine> champ;
    FTable.AjouterChampChaine(ANom, ALargeur, champ, ADescription);
    FChamps.emplace_back(champ);
    return champ.get();
}

IChampExportDate* TEcritureTableVarenta::Date(const String& ANom, int32_t ALargeur, const String& ADescription) {
    ComPtr<IChampExportDate> champ;
    FTable.AjouterChampDate(ANom, ALargeur, champ, ADescription);
    FChamps.emplace_back(champ);
    return champ.get();
}

IChampExportBool* TEcritureTableVarenta::Bool(const String& ANom, int32_t ALargeur, const String& ADescription) {
    ComPtr<IChampExportBool> champ;
    FTable.AjouterChampBool(ANom, ALargeur, champ, ADescription);
    FChamps.emplace_back(champ);
    return champ.get();
}

std::array<IChampExportChaine*, 4> TEcritureTableVarenta::Adresses(const String& ADe) {
    std::array<IChampExportChaine*, 4> champs{};
    for (size_t i = 0; i < champs.size(); ++i) {
        const String n(1, char16_t(u'1' + i));
        champs[i] = Chaine(u"ADRESSE" + n, 32, u"Adresse ligne " + n + u" " + ADe);
    }
    return champs;
}

void TEcritureTableVarenta::SetAdresses(const std::array<IChampExportChaine*, 4>& AChamps,
                                        const TypeCoordonnees& AAdresse) {
    const String* lignes[] = {&AAdresse.Adresse1, &AAdresse.Adresse2, &AAdresse.Adresse3, &AAdresse.Adresse4};
    for (size_t i = 0; i < AChamps.size(); ++i) AChamps[i]->SetValeur(*lignes[i], true);
}

TChampsSemainesVarenta::TChampsSemainesVarenta(TEcritureTableVarenta& ATable, const String& APrefixe,
                                               int32_t ALargeur, const String& ADescription) {
    for (size_t i = 0; i < FChamps.size(); ++i)
        FChamps[i] = ATable.Num(APrefixe + FromUtf8(std::to_string(i + 1)), ALargeur, ADescription);
}

void TChampsSemainesVarenta::SetDomaine(const TypeDomaine& ADomaine) const {
    for (size_t i = 0; i < FChamps.size(); ++i) FChamps[i]->SetValeur(ADomaine.Contient(uint32_t(i + 1)) ? 1 : 0);
}

String TexteGenreRessourceVarenta(TypeGenreRessource AGenre) {
    static constexpr const char16_t* cNoms[] = {u"Professeur", u"Groupe", u"Classe", u"PartieDivision", u"Salle"};
    return size_t(AGenre) < std::size(cNoms) ? String(cNoms[AGenre]) : String();
}

TypeCoordonnees CoordonneesVarenta(const TBaseXiBrv& ABase, uint32_t ANumero) {
    TypeCoordonnees c{};
    if (ANumero == 0 || !ABase.XiCoordonnees()->TryLireArticle(ANumero, c)) c = TypeCoordonnees{};
    return c;
}

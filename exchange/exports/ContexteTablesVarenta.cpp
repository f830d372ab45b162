#include "exchange/exports/ContexteTablesVarenta.h"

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

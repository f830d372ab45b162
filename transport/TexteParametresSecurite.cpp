#include "transport/TexteParametresSecurite.h"

#include "foundation/rtl/Format.h"

#include <algorithm>

String NomParametreSecurite(uint32_t AValeur) {
    if (AValeur > ParametreSecuriteClientServeur_AdresseClient) return String();
    return GetEnumName(TypeParametreSecuriteClientServeur(AValeur));
}

TypeParametreSecuriteClientServeur ParametreSecuriteDeNom(StringView ANom) {
    for (uint32_t v = ParametreSecuriteClientServeur_Erreur; v <= ParametreSecuriteClientServeur_AdresseClient; ++v)
        if (NomParametreSecurite(v) == ANom) return TypeParametreSecuriteClientServeur(v);
    return ParametreSecuriteClientServeur_Erreur;
}

String ExtrairePartie(String& ATexte, char16_t ASeparateur) {
    const size_t p = ATexte.find(ASeparateur);
    String partie = ATexte.substr(0, p);
    ATexte.erase(0, p == String::npos ? ATexte.size() : p + 1);
    return partie;
}

bool TParametresSecuriteTexte::Lire(const String& ATexte) {
    String reste = ATexte;
    if (ExtrairePartie(reste, u';') != PremierItemParametresSecurite) return false;
    while (!reste.empty()) {
        String item = ExtrairePartie(reste, u';');
        if (item.empty()) break;
        const String genre = ExtrairePartie(item, u':');
        if (genre == ItemBooleen) {
            const String nom = ExtrairePartie(item, u':');
            if (nom == NomGererParInterdiction)
                GererParInterdiction = item == u"1";
            else if (nom == NomFiltrageDesApplications)
                FiltrageDesApplications = item == u"1";
        } else if (genre == ItemIP) {
            TypeEnregistrementParametreSecuriteClientServeur e;
            e.IP1 = ExtrairePartie(item, u':');
            e.IP2 = ExtrairePartie(item, u':');
            e.TypeAdresse = ParametreSecuriteDeNom(ExtrairePartie(item, u':'));
            e.Interdiction = ParametreSecuriteDeNom(ExtrairePartie(item, u':'));
            Adresses.push_back(std::move(e));
        } else if (genre == ItemNiveauSecurite) {
            NiveauSecurite = std::clamp(StrToInt(item), 1, 4);
        }
    }
    return true;
}

String TParametresSecuriteTexte::Ecrire() const {
    String t = String(PremierItemParametresSecurite) + u";";
    t += Format(u"%s:%d;", ItemNiveauSecurite, NiveauSecurite);
    t += Format(u"%s:%s:%d;", ItemBooleen, NomGererParInterdiction, GererParInterdiction ? 1 : 0);
    t += Format(u"%s:%s:%d;", ItemBooleen, NomFiltrageDesApplications, FiltrageDesApplications ? 1 : 0);
    std::vector<const TypeEnregistrementParametreSecuriteClientServeur*> plages;
    for (const auto& e : Adresses)
        if (!e.IP1.empty() && !e.IP2.empty()) plages.push_back(&e);
    std::stable_sort(plages.begin(), plages.end(), [](auto* A, auto* B) { return A->TypeAdresse < B->TypeAdresse; });
    auto item = [&t](const String& AIP1, const String& AIP2, uint32_t AType, uint32_t AInterdiction) {
        t += String(ItemIP) + u":" + AIP1 + u":" + AIP2 + u":" + NomParametreSecurite(AType) + u":" +
             NomParametreSecurite(AInterdiction) + u";";
    };
    for (const auto* e : plages) item(e->IP1, e->IP2, e->TypeAdresse, e->Interdiction);
    for (uint32_t application : {ParametreSecuriteClientServeur_AdresseServeurHttp, ParametreSecuriteClientServeur_AdresseRelais}) {
        const bool interdite = std::any_of(Adresses.begin(), Adresses.end(), [application](const auto& e) {
            return e.EstInterdictionApplication() && e.TypeAdresse == application &&
                   e.Interdiction == ParametreSecuriteClientServeur_AdresseClient;
        });
        if (interdite) item(String(), String(), application, ParametreSecuriteClientServeur_AdresseClient);
    }
    return t + u";";
}

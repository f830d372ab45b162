#include "foundation/text/ChainesRessources.h"

#include <cstdio>
#include <functional>
#include <map>
#include <mutex>

namespace {

struct TTableChaines {
    std::mutex Verrou;
    std::map<int32_t, const TChaineRessource*, std::greater<>> ParIdentifiant;
    int32_t Prochain = 65535;
    TChargeursRessources Chargeurs;
};

TTableChaines& Table() {
    static TTableChaines table;
    return table;
}

TChargeursRessources Chargeurs() {
    auto& t = Table();
    std::lock_guard garde(t.Verrou);
    return t.Chargeurs;
}

void AjouterTexteDrc(std::string& AListing, const char16_t* ATexte) {
    for (const char16_t* c = ATexte; *c; ++c) {
        switch (*c) {
        case u'\r': AListing += "\\r"; break;
        case u'\n': AListing += "\\n"; break;
        case u'"': AListing += "\\\""; break;
        case u'\\': AListing += "\\\\"; break;
        default:
            if (*c >= 0x20 && *c < 0x7F) {
                AListing += char(*c);
            } else {
                char code[8];
                std::snprintf(code, sizeof code, "\\x%04x", unsigned(*c));
                AListing += code;
            }
        }
    }
}

} // namespace

TChaineRessource::TChaineRessource(const char16_t* ANom, const char16_t* ATexte) : FNom(ANom), FTexte(ATexte) {
    auto& t = Table();
    std::lock_guard garde(t.Verrou);
    FIdentifiant = t.Prochain--;
    t.ParIdentifiant[FIdentifiant] = this;
}

TChaineRessource::~TChaineRessource() {
    auto& t = Table();
    std::lock_guard garde(t.Verrou);
    t.ParIdentifiant.erase(FIdentifiant);
}

String ChaineDuModule(platform::ModuleHandle AModule, int32_t AIdentifiant, size_t ATailleTampon) {
    if (AModule != 0 || ATailleTampon == 0) return String();
    auto& t = Table();
    std::lock_guard garde(t.Verrou);
    auto it = t.ParIdentifiant.find(AIdentifiant);
    if (it == t.ParIdentifiant.end()) return String();
    String texte = it->second->Texte();
    if (texte.size() >= ATailleTampon) texte.resize(ATailleTampon - 1);
    return texte;
}

String LoadResString(const TChaineRessource& ARessource) {
    auto charger = Chargeurs().ChargerChaine;
    return charger ? charger(ARessource.Identifiant(), ARessource.Module())
                   : ChaineDuModule(ARessource.Module(), ARessource.Identifiant(), 4096);
}

String LoadStr(int32_t AIdentifiant) {
    auto charger = Chargeurs().ChargerChaineNumerotee;
    return charger ? charger(AIdentifiant) : ChaineDuModule(0, AIdentifiant, 1024);
}

String FmtLoadStrV(int32_t AIdentifiant, const TVarRec* AArgs, size_t ACount) {
    return FormatV(LoadStr(AIdentifiant), AArgs, ACount);
}

platform::ModuleHandle LoadResourceModule(const String& ANomModule) {
    auto charger = Chargeurs().ChargerModuleRessources;
    return charger ? charger(ANomModule) : 0;
}

TChargeursRessources RedirigerChargeursRessources(const TChargeursRessources& AChargeurs) {
    auto& t = Table();
    std::lock_guard garde(t.Verrou);
    TChargeursRessources precedents = t.Chargeurs;
    t.Chargeurs = AChargeurs;
    return precedents;
}

std::string ListingDrcProgramme() {
    auto& t = Table();
    std::lock_guard garde(t.Verrou);
    std::string listing;
    for (const auto& [id, chaine] : t.ParIdentifiant) {
        char numero[16];
        std::snprintf(numero, sizeof numero, " %05d\r\n", int(id));
        listing += "#define " + ToUtf8(chaine->Nom()) + numero;
    }
    listing += "STRINGTABLE\r\nBEGIN\r\n";
    for (const auto& [id, chaine] : t.ParIdentifiant) {
        listing += "\t" + ToUtf8(chaine->Nom()) + ",\t\"";
        AjouterTexteDrc(listing, chaine->Texte());
        listing += "\"\r\n";
    }
    listing += "END\r\n";
    return listing;
}

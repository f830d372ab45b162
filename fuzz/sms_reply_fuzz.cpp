// A reply of the SMS gateway as the network brings it, read by the client of either protocol
// version: unscrambled, loaded, checked, and its SMS read into the table of 10000 lines. The
// first byte chooses the version (bit 0: 2.0) and whether the rest is sent as it is (bit 1) or
// scrambled first, so that the fuzzer reaches the XML behind the scrambling.

#include "fuzz/CibleFuzz.h"
#include "messaging/CryptageSMS.h"
#include "messaging/GestionnaireSMS.h"

namespace {

TBytes ReponseSMS(uint8_t AMode, const std::string& AXml) {
    TBytes r{AMode};
    r.insert(r.end(), AXml.begin(), AXml.end());
    return r;
}

} // namespace

extern "C" int TLX_FUZZ_ENTREE(sms_reply)(const uint8_t* AData, size_t ATaille) {
    if (ATaille == 0) return 0;
    static TypeTabSMS table;
    try {
        TGestionnaireSMSV20 v20(false);
        TGestionnaireSMSV30 v30(false);
        TGestionnaireSMS& g = AData[0] & 1 ? static_cast<TGestionnaireSMS&>(v20) : v30;
        TBytes corps(AData + 1, AData + ATaille);
        if (!(AData[0] & 2)) corps = Crypter(corps, TypeConstantesCryptageSMS());
        g.ChargerReponse(corps);
        CodeRetourServeurSMS code;
        String texte;
        g.LaReponseEstOK(code, texte);
        uint32_t position = 0;
        g.LireSMS(position, table);
    } catch (const Exception&) {
    }
    return 0;
}

// Replies as the gateway gives them: accepted, refused, statuses, another version.
void TLX_FUZZ_GRAINES(sms_reply)(std::vector<TGraine>& AGraines) {
    const std::string entete = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
    AGraines.push_back({"accepte", ReponseSMS(0, entete + "<ISMS VERSION=\"3.0\"><REPONSE>0</REPONSE>"
                                                          "<MESSAGE>OK</MESSAGE></ISMS>")});
    AGraines.push_back({"client-inconnu", ReponseSMS(0, entete + "<ISMS VERSION=\"3.0\"><REPONSE>2</REPONSE></ISMS>")});
    AGraines.push_back({"statuts", ReponseSMS(0, entete + "<ISMS VERSION=\"3.0\"><REPONSE>0</REPONSE>"
                                                          "<SMS PNSMID=\"1\" TEL=\"0600000000\" STATUT=\"3\" ERREUR=\"\" "
                                                          "COUT=\"0,07\">Bonjour</SMS><SMS PNSMID=\"2\" TEL=\"06\" "
                                                          "STATUT=\"x\"/></ISMS>")});
    AGraines.push_back({"version-2", ReponseSMS(1, entete + "<ISMS VERSION=\"2.0\"><REPONSE>7</REPONSE>"
                                                            "<MESSAGE>panne</MESSAGE></ISMS>")});
    const TBytes brouillee = Crypter(TBytes{'<', 'I', 'S', 'M', 'S', '/', '>'}, TypeConstantesCryptageSMS());
    TBytes brute{2};
    brute.insert(brute.end(), brouillee.begin(), brouillee.end());
    AGraines.push_back({"brute", brute});
    AGraines.push_back({"non-brouillee", ReponseSMS(2, "<ISMS/>")});
}

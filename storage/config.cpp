#include "storage/config.h"

#include "storage/atomicfile.h"
#include "storage/dirdata.h"
#include "storage/tagkeys.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr float DefaultAdcv0Offset = -0.002624f;
constexpr float DefaultAdcv1Offset = 0.147721f;
constexpr const char* DefaultBlueName = "MERIDO";

void setDefaults(_configParam* cfg)
{
    std::memset(cfg, 0, sizeof *cfg);
    cfg->sn = 0;
    cfg->tclock = CLOCK_DATE_TIME;
    cfg->lang = LANG_IT;
    cfg->adci0 = 0.0032f;
    cfg->adci1 = 0.0064f;
    cfg->adci0offset = 0;
    cfg->adci1offset = 0;
    cfg->adcv0 = 0.141333f;
    cfg->adcv1 = 0.282624f;
    cfg->adcv0offset = DefaultAdcv0Offset;
    cfg->adcv1offset = DefaultAdcv1Offset;
    cfg->kpyra = 26.17963f;
    cfg->cpyar = DefaultPyranometerSensitivity;
    cfg->tmmod = 1.0f;
    cfg->tomod = 0.0f;
    cfg->tmenv = 1.0f;
    cfg->toenv = 0.0f;
    cfg->irrmin = 600.0f;
    cfg->utemp = 45.0f;
    cfg->tprobe = PROBE_MODULE;
    cfg->remote = LINK_LOCAL;
    cfg->bright = 100;
    std::strcpy(cfg->bluemac, DefaultBlueMac);
    std::strcpy(cfg->bluename, DefaultBlueName);
}

void storeText(char* field, size_t size, size_t maxLength, const char* value, const char* fallback)
{
    std::snprintf(field, size, "%s", std::strlen(value) > maxLength ? fallback : value);
}

void readSerial(_configParam* cfg, const char* value) { cfg->sn = tagUnsigned(value); }

int writeSerial(FILE* f, const char* tag, const _configParam& cfg)
{
    char sn[16];
    std::snprintf(sn, sizeof sn, "%06u", static_cast<unsigned int>(cfg.sn));
    return fwriteTagStr(f, tag, sn);
}

void readClock(_configParam* cfg, const char* value)
{
    cfg->tclock = tagInt(value);
    if (cfg->tclock > CLOCK_TIME)
        cfg->tclock = CLOCK_DATE_TIME;
}

void readLanguage(_configParam* cfg, const char* value)
{
    std::string code(value);
    strlower(code.data());
    for (int i = LANG_IT; i <= LANG_ES; ++i)
        if (code == LanguageCodes[i])
            cfg->lang = i;
}

int writeLanguage(FILE* f, const char* tag, const _configParam& cfg)
{
    bool known = cfg.lang >= LANG_EN && cfg.lang <= LANG_ES;
    return fwriteTagStr(f, tag, LanguageCodes[known ? cfg.lang : LANG_IT]);
}

void readMac(_configParam* cfg, const char* value)
{
    storeText(cfg->bluemac, sizeof cfg->bluemac, BlueMacLength, value, DefaultBlueMac);
}

void readName(_configParam* cfg, const char* value)
{
    storeText(cfg->bluename, sizeof cfg->bluename, BlueNameMaxLength, value, DefaultBlueName);
}

// Older files: one gain for both current ranges, one for both voltage
// ranges, with the default offsets.
void readLegacyCurrent(_configParam* cfg, const char* value)
{
    float x = tagFloat(value);
    cfg->adci0 = x;
    cfg->adci1 = x + x;
    cfg->adci0offset = 0;
    cfg->adci1offset = 0;
}

void readLegacyVoltage(_configParam* cfg, const char* value)
{
    float x = tagFloat(value);
    cfg->adcv0 = x;
    cfg->adcv1 = x + x;
    cfg->adcv0offset = DefaultAdcv0Offset;
    cfg->adcv1offset = DefaultAdcv1Offset;
}

// Every tag, in the order written.
const TagKey<_configParam> Keys[] = {
    {"sn", readSerial, writeSerial},
    {"tclock", readClock, writeTagValue<&_configParam::tclock, 0>},
    {"lang", readLanguage, writeLanguage},
    tagKey<&_configParam::adci0, 6>("adci0"),              tagKey<&_configParam::adci1, 6>("adci1"),
    tagKey<&_configParam::adci0offset>("adci0offset"),     tagKey<&_configParam::adci1offset>("adci1offset"),
    tagKey<&_configParam::adcv0, 6>("adcv0"),              tagKey<&_configParam::adcv1, 6>("adcv1"),
    tagKey<&_configParam::adcv0offset, 6>("adcv0offset"),  tagKey<&_configParam::adcv1offset, 6>("adcv1offset"),
    tagKey<&_configParam::tmmod, 6>("tmmod"),              tagKey<&_configParam::tomod, 6>("tomod"),
    tagKey<&_configParam::tmenv, 6>("tmenv"),              tagKey<&_configParam::toenv, 6>("toenv"),
    tagKey<&_configParam::kpyra, 6>("kpyra"),              tagKey<&_configParam::cpyar, 6>("cpyar"),
    tagKey<&_configParam::irrmin, 6>("irrmin"),            tagKey<&_configParam::utemp, 6>("utemp"),
    tagKey<&_configParam::tprobe>("tprobe"),               tagKey<&_configParam::remote>("remote"),
    tagKey<&_configParam::bright>("bright"),
    {"bluemac", readMac, writeTagValue<&_configParam::bluemac, 0>},
    {"bluename", readName, writeTagValue<&_configParam::bluename, 0>},
    {"adci", readLegacyCurrent, nullptr},
    {"adcv", readLegacyVoltage, nullptr},
};

}  // namespace

int readConfigFile(_configParam* cfg)
{
    setDefaults(cfg);
    WorkDir work;
    if (!work.enter(CONFIG_DIR))
        return -2;
    FILE* file = std::fopen(CONFIG_NAME, "r");
    if (!file)
        return -1;
    readTagValues(file, [cfg](const char* tag, const char* value) { readTagKey(cfg, Keys, tag, value); });
    std::fclose(file);
    return 0;
}

int saveConfigFile(_configParam cfg)
{
    WorkDir work;
    if (!work.enter(CONFIG_DIR))
        return -3;
    AtomicFile out(CONFIG_NAME);
    FILE* f = out.stream();
    if (!f)
        return -2;

    cfg.bluemac[sizeof cfg.bluemac - 1] = '\0';
    cfg.bluename[sizeof cfg.bluename - 1] = '\0';
    int total = out.add(std::fprintf(f, "#\n# merido configuration file\n#\n"));
    total += out.add(std::fprintf(f, "# do not edit!\n"));
    total += writeTagKeys(out, cfg, Keys);
    return out.commit() ? total : -2;
}

/*
 * Reads a tag's identity and settings into its record, one block after another. read_older_tag()
 * sets the order: the identity comes first, because the logger type it yields tells the link and
 * the later steps which blocks exist and how long they are. Failures of commands and block sizes
 * come back as statuses, and the first one returned ends the reading. The record is filled as the
 * steps proceed, so after a failure it holds what was read up to then.
 */
#include "app/older_tag/older_tag_read.h"

#include "app/core/exchange_report.h"
#include "app/core/log.h"
#include "app/core/settings.h"
#include "app/core/texts.h"
#include "app/issuing/issue_texts.h"
#include "app/loggers/legacy_tag.h"
#include "app/loggers/shown_download.h"
#include "app/older_tag/tag_blocks.h"
#include "app/older_tag/tag_commands.h"
#include "app/older_tag/tag_link.h"
#include "app/output/tag_texts.h"
#include "platform/failure_numbers.h"

namespace zento {
namespace {

using namespace std::chrono_literals;
using enum TagCommand;

constexpr int config_tries = 3;
constexpr int owner_manifest_tries = 2;
constexpr std::chrono::seconds block_panel_time = 2s;
constexpr std::chrono::seconds decoding_panel_time = 3s;

// Numbers of texts, to be passed to resource_text().
enum Text {
    download_failed = 205,
    block_unread = 473,
    owner_manifest_unread = 972,
    block_undecoded = 1269,
};

// Besides filling the record, this sets the link's tag type and the shared temperature flag, which
// also decides how the manifest label prints its set points. Both must be set before the later
// blocks are handled.
void adopt(const TagIdentity& identity, TAG_INFO& tag)
{
    tag_link().set_tag_type(identity.logger_type);
    tag.logger_type = identity.logger_type;
    tag.manufacturer_serial_no = identity.serial_no;
    tag.software_version = identity.software_version;
    tag.thermistor_name = identity.thermistor_name;
    tag.date_of_manufacture = identity.date_of_manufacture;
    tag.date_of_calibration = identity.date_of_calibration;
    tag.tag_security = identity.tag_security;
    tag.customer_tag_number = identity.customer_tag_number;
    shown_download().legacy.temperature_readings = !is_process_type(tag.logger_type);
}

/// Why a reply that was to bring a block of `size` bytes did not: the command failed, or the block has another size.
TAG_COMMAND_STATUS unread_block(const TagAnswer& reply, int size)
{
    if (!reply)
        return reply;
    // The command itself succeeded here, so the status carries its code and a text that names both
    // sizes, the received one first.
    return TAG_COMMAND_STATUS::fault(reply.code,
                                     QString("a block of %1 bytes, not %2").arg(reply.data.size()).arg(size));
}

TAG_COMMAND_STATUS read_mk1_flags(TAG_INFO& tag, ExchangeReport& report)
{
    // The block is decoded on success alone; the answer is returned as the status either way.
    TagAnswer factory_data = Send_Tag_Command(READ_FACTORY_DATA, report);
    if (factory_data)
        Decode_Mk1_Factory_Data(factory_data.data, tag);
    return factory_data;
}

} // namespace

OlderTagRead read_older_tag(TAG_INFO& tag, ExchangeReport& report)
{
    // The identity is taken from the link after this command has succeeded, not from the answer
    // itself.
    if (const TagAnswer identified = Send_Tag_Command(IDENTIFY, report); !identified)
        return {identified};
    const std::optional<TagIdentity> identity = tag_link().identity();
    if (!identity)
        return {TAG_COMMAND_STATUS::fault(tag_reply::Done, "the tag answered, but the link gave no identity")
                    .worded(resource_text(issue_text::bad_reply))};
    adopt(*identity, tag);

    const int type = identity->logger_type;
    // For a Mk1 the factory data is fetched by a command of its own, and a failure there ends the
    // reading before the configuration.
    if (type == TYPE_VT450_MK1) {
        if (TAG_COMMAND_STATUS flags = read_mk1_flags(tag, report); !flags)
            return {flags};
    }
    const CommandResult<QByteArray> config_block = Read_Config_Block(tag, report);
    if (!config_block)
        return {config_block.status, block_panel_time};
    if (TAG_COMMAND_STATUS decoded = Decode_Config_Block(*config_block, tag); !decoded)
        return {decoded, decoding_panel_time};
    // An engineering failure leaves the panel time at zero, unlike one of the configuration or the
    // manifest.
    if (is_process_type(type)) {
        if (TAG_COMMAND_STATUS engineering = Read_Engineering_Block(tag, report); !engineering)
            return {engineering};
    }
    // Types without the long block have no owner manifest to read, so the reading is complete and
    // successful here.
    if (!has_long_block(type))
        return {};
    TAG_COMMAND_STATUS manifest = Read_Owner_Manifest(tag, report);
    return {manifest, manifest ? 0s : block_panel_time};
}

CommandResult<QByteArray> Read_Config_Block(const TAG_INFO& tag, ExchangeReport& report)
{
    const bool is_short = is_older_vt450(tag.logger_type);
    // A type with neither block layout is refused before anything is sent.
    if (!is_short && !has_long_block(tag.logger_type))
        return TAG_COMMAND_STATUS::failure("Unknown Logger");

    const int size = is_short ? short_config_size : long_config_size;
    TAG_COMMAND_STATUS last;
    // A failed command and a block of the wrong size are both tried again, three times in all. The
    // status of the last attempt is the one returned, worded for the user.
    for (int attempt = 0; attempt < config_tries; ++attempt) {
        const TagAnswer block = Send_Tag_Command(is_short ? READ_CONFIG_DATA : READ_CONFIG_BLOCK, report);
        if (block && block.data.size() == size)
            return block.data;
        last = unread_block(block, size);
    }
    return last.worded(resource_text(block_unread));
}

TAG_COMMAND_STATUS Decode_Config_Block(const QByteArray& block, TAG_INFO& tag)
{
    const int type = tag.logger_type;
    if (type == TYPE_UNKNOWN)
        return TAG_COMMAND_STATUS::failure(resource_text(block_undecoded));
    const bool is_short = is_older_vt450(type);
    // A type that has no configuration block is no error: the record simply stays as it is.
    if (!is_short && !has_long_block(type))
        return TAG_COMMAND_STATUS::success();

    // The decoders run on a block of exactly the expected size, so a short one changes nothing in
    // the record.
    if (block.size() != (is_short ? short_config_size : long_config_size)) {
        Append_Log_Line("Not all Manifest Data Received");
        return TAG_COMMAND_STATUS::failure(resource_text(block_undecoded));
    }
    Append_Log_Line("Got all Manifest Data");
    (is_short ? decode_short_config : decode_long_config)(block, tag);
    return TAG_COMMAND_STATUS::success();
}

TAG_COMMAND_STATUS Read_Owner_Manifest(TAG_INFO& tag, ExchangeReport& report)
{
    // Cleared first, so that a manifest from an earlier reading cannot remain when this tag
    // delivers none.
    tag.owner_manifest_text.clear();
    const TagAnswer issued_state = Send_Tag_Command(PASSWORD_CHECK, report);
    // A first byte of zero means never issued, and then no manifest is asked for. If the check
    // itself fails, the manifest is still tried.
    const bool never_issued = issued_state && issued_state.data.at(0) == 0;

    for (int attempt = 0; attempt < owner_manifest_tries && !never_issued; ++attempt) {
        const TagAnswer manifest = Send_Tag_Command(READ_OWNER_MANIFEST, report);
        // A failed command uses up one of the two tries, and when both fail the text stays empty
        // and the result is success. A block of the wrong size returns at once as a failure.
        if (!manifest)
            continue;
        if (manifest.data.size() != owner_manifest_size)
            return unread_block(manifest, owner_manifest_size).worded(resource_text(owner_manifest_unread));
        tag.owner_manifest_text = decode_owner_manifest(manifest.data);
        break;
    }
    return TAG_COMMAND_STATUS::success();
}

TAG_COMMAND_STATUS Read_Engineering_Block(TAG_INFO& tag, ExchangeReport& report)
{
    const TagAnswer block = Send_Tag_Command(READ_ENGINEERING_BLOCK, report);
    // There is a single attempt here, unlike for the configuration block.
    if (!block || block.data.size() != engineering_block_size)
        return unread_block(block, engineering_block_size).worded(resource_text(download_failed));
    try {
        // The tags have always reported an end of the scale that overflows a single, and read on.
        for (int overflows = decode_engineering_block(block.data, tag); overflows > 0; --overflows)
            report.add({"Overflow", overflow, "Zento"});
    } catch (const std::exception&) {
        return TAG_COMMAND_STATUS::failure("Error reading Engineering Block");
    }
    return TAG_COMMAND_STATUS::success();
}

} // namespace zento
